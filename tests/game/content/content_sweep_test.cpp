// Sweeps the game's own authored data (assets/): everything loads and builds, and every unit kind
// has what its battles ask for by path and by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/camera_bounds_2d.h"
#include "game/battle/content_list.h"
#include "game/battle/i_team_group.h"
#include "game/battle/map_loading_script.h"
#include "game/battle/ship_team.h"
#include "game/battle/team.h"
#include "game/battle/team_group.h"
#include "game/control/ai/tank_boss_ai.h"
#include "game/runtime/chests_container.h"
#include "game/runtime/maps_manager.h"
#include "game/runtime/resources_manager.h"
#include "game/runtime/sounds_container.h"
#include "game/units/boss/tank_boss_body.h"
#include "game/units/bullet_poolable.h"
#include "game/units/controller_pool.h"
#include "game/units/explosive_bullet.h"
#include "game/units/particle_poolable.h"
#include "game/units/popup_damage.h"
#include "game/units/soldier.h"
#include "game/units/sound_poolable.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"
#include "game/units/tank_cannon_body.h"
#include "game/units/unit.h"

namespace {

using engine::GameObject;
using engine::Resources;

/// Every case reads the shipped data folder with a fresh cache, and leaves the root as found.
class ContentSweep : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before the switch because the root is set through static calls and so outlasts the
        // fixture; TearDown hands this value back.
        oldRoot = Resources::Root();
        Resources::SetRoot(Resources::DefaultRoot());
        // Errors recorded by earlier cases are dropped here, so a case that reads ErrorCount sees
        // just what its own loads produced.
        Resources::ClearErrors();
    }
    void TearDown() override {
        Resources::SetRoot(oldRoot);
        Resources::ClearErrors();
    }
    /// The one container of type T in the data; the singletons themselves are left alone, since
    /// the game's code may hold what they answered.
    template <class T>
    static std::shared_ptr<T> TheOne() {
        // A wrong count is reported with EXPECT, since ASSERT cannot be used in a function that
        // returns a value. With none found the caller gets null and must check it; with several it
        // gets the first and the case has already failed.
        auto found = Resources::FindAllOfType<T>();
        EXPECT_EQ(found.size(), 1u) << "containers are found by type: exactly one each";
        return found.empty() ? nullptr : found.front();
    }
    /// A template's whole tree, detached; fails the case with the loader's lines when broken.
    static std::unique_ptr<GameObject> Build(const std::shared_ptr<engine::Template>& t) {
        // A missing template adds no failure of its own. Callers assert that the tree is not null,
        // and that is where it gets reported.
        if (!t) return nullptr;
        std::vector<std::string> errors;
        auto tree = engine::BuildDetached(*t, errors);
        // Loader errors are not fatal here: each becomes its own failure and whatever tree was
        // built is still returned, so the caller's checks can add their findings in the same run.
        for (const std::string& e : errors) ADD_FAILURE() << e;
        return tree;
    }
    std::string oldRoot;
    engine::LogCapture quiet;
};

// Labels the SCOPED_TRACE of the loops over games, so that a failure inside a loop tells which
// kind it belongs to.
std::string Kind(const game::AbstractMinigame& g) { return g.Name(); }

TEST_F(ContentSweep, EveryAssetLoadsAndEveryTemplateBuilds) {
    std::vector<engine::LoadError> errors = Resources::CheckAll();
    // One failure for each error, so a single run lists every broken asset that CheckAll returned
    // instead of stopping at the first.
    for (const engine::LoadError& e : errors) ADD_FAILURE() << e.text;
    EXPECT_TRUE(errors.empty());
}

TEST_F(ContentSweep, TheContentListOfEveryKindFindsNothingBroken) {
    // Required fields, plain and distinct file names across all kinds, maps inside the size limit.
    for (const char* kind : {"tanks", "ships", "soldiers"}) {
        SCOPED_TRACE(kind);
        // New streams on each pass, so text written about one kind cannot fail the next.
        std::ostringstream out, err;
        // The result and the error stream are checked separately: a complaint written to err fails
        // the case even when the function returns 0.
        EXPECT_EQ(game::PrintContentList(kind, out, err), 0) << err.str();
        EXPECT_TRUE(err.str().empty()) << err.str();
    }
}

TEST_F(ContentSweep, EveryKindHasDefinitionsOfItsOwnTypeWithAStarterCard) {
    for (const auto& g : game::AbstractMinigame::GetAllGames()) {
        SCOPED_TRACE(Kind(*g));
        std::vector<std::shared_ptr<game::Unit>> units = g->GetAllUnitsData();
        // ASSERT returns from the whole test body, not just from this pass, so an empty kind also
        // leaves the kinds after it unchecked in that run.
        ASSERT_FALSE(units.empty());
        // Made anew for each kind, so only a name repeated within one kind fails in this case.
        std::set<std::string> names;
        bool starter = false;
        for (const auto& u : units) {
            SCOPED_TRACE(u->FileName);
            // Since typeid looks through the reference at the object's real type, the match is
            // exact: a definition of a class derived from the kind's type would fail too.
            EXPECT_EQ(std::type_index(typeid(*u)), g->GetUnitType());
            EXPECT_TRUE(names.insert(u->FileName).second) << "file names are the collection's keys";
            EXPECT_FALSE(u->DisplayName.empty());
            EXPECT_GE(u->UnlocksAt, 1);
            // The cast makes the call on a const Unit, which picks the read-only form of the
            // getter. Null entries in the list are passed over; a value that is present must start
            // above zero.
            for (const game::UpgradableValue* v : static_cast<const game::Unit&>(*u).GetUpgradableValues()) {
                if (v) {
                    EXPECT_GT(v->DefaultValue(), 0.0f);
                }
            }
            // One such card is enough, and the flag is never lowered again. A legendary card that
            // unlocks at level 1 does not count, nor does a card of another type that unlocks at
            // level 2.
            if (u->UnlocksAt <= 1 && u->cardType != game::CardType::Legendary) starter = true;
        }
        EXPECT_TRUE(starter) << "a new player needs a card that is not legendary at level 1";
    }
    // Asked after the loop, so it covers everything the definitions of all kinds loaded since
    // SetUp cleared the count. The message shows just the last error.
    EXPECT_EQ(Resources::ErrorCount(), 0u) << Resources::LastError();
}

TEST_F(ContentSweep, TankAndSoldierDefinitionsNameTheirPictures) {
    auto tanks = game::AbstractMinigame::GetGameByType(game::GameType::Tanks)->GetAllUnitsData();
    for (const auto& u : tanks) {
        auto* tank = dynamic_cast<game::Tank*>(u.get());
        // The cast gives null for a definition of another class, and the next line reads through
        // the pointer, so this has to end the case.
        ASSERT_NE(tank, nullptr);
        // Both pictures are needed; the message names the unit, so look at its hull and its
        // turret.
        EXPECT_TRUE(tank->hull && tank->turret) << tank->FileName;
    }
    auto soldiers = game::AbstractMinigame::GetGameByType(game::GameType::Soldiers)->GetAllUnitsData();
    for (const auto& u : soldiers) {
        auto* soldier = dynamic_cast<game::Soldier*>(u.get());
        ASSERT_NE(soldier, nullptr);
        EXPECT_TRUE(soldier->body && soldier->gun) << soldier->FileName;
    }
}

TEST_F(ContentSweep, EveryMapBuildsWithItsSpawnersAndTheDefaultMapsExist) {
    // The default is compared by its exact name, so renaming one of these maps or choosing another
    // default means changing this table as well.
    const std::pair<game::GameType, const char*> defaults[] = {{game::GameType::Tanks, "Equator"},
                                                               {game::GameType::Ships, "Archipelago"},
                                                               {game::GameType::Soldiers, "Villa"}};
    for (auto [type, defaultName] : defaults) {
        auto g = game::AbstractMinigame::GetGameByType(type);
        SCOPED_TRACE(Kind(*g));
        auto byDefault = g->GetMapDefault();
        ASSERT_NE(byDefault, nullptr);
        EXPECT_EQ(byDefault->GetName(), defaultName);
        auto maps = g->GetAllMaps();
        ASSERT_FALSE(maps.empty());
        for (const auto& map : maps) {
            SCOPED_TRACE(map->GetPath());
            auto tree = Build(map);
            ASSERT_NE(tree, nullptr);
            auto* script = tree->GetComponentInChildren<game::MapLoadingScript>(true);
            ASSERT_NE(script, nullptr);
            // The name written inside the map has to equal the name of the template that holds it,
            // so renaming a map takes both changes.
            EXPECT_EQ(script->MapName, map->GetName());
            // A map may list several kinds. It has to list at least the one whose map list it was
            // found in.
            EXPECT_NE(std::find(script->GameTypes.begin(), script->GameTypes.end(), type),
                      script->GameTypes.end());
            EXPECT_TRUE(script->SpawnerBlue && script->SpawnerRed && script->SpawnerOutsider);
            EXPECT_FALSE(script->DropPoints.empty());
            EXPECT_TRUE(script->Bounds);
            // Spawners stand inside the kind's path-finding grid, or units enter where no route
            // can start.
            engine::Vector2 c = g->PathfinderPos();
            // Half the grid's width in world units: cells times cell size, halved. With 40 cells
            // of 0.5 it is 10, so around a centre at x = 3 a spawner must stand strictly between
            // -7 and 13.
            float halfW = 0.5f * g->PathfinderGridWidth() * g->PathfinderNodeSize();
            float halfH = 0.5f * g->PathfinderGridHeight() * g->PathfinderNodeSize();
            for (const auto& s : {script->SpawnerBlue, script->SpawnerRed, script->SpawnerOutsider}) {
                // An unset spawner has already failed the check above; it is skipped here because
                // its position is read next.
                if (!s) continue;
                engine::Vector2 p = s->transform.GetPosition();
                EXPECT_LT(std::abs(p.x - c.x), halfW) << s->name;
                EXPECT_LT(std::abs(p.y - c.y), halfH) << s->name;
            }
        }
    }
}

/// The component every pool name's template must carry.
bool CarriesKind(const GameObject& o, const std::string& tag) {
    // Must come before the prefix test below. "BulletExplosive" also starts with "Bullet", so in
    // the other order it would be asked for the plain bullet component only.
    if (tag == "BulletExplosive") return o.GetComponent<game::ExplosiveBullet>() != nullptr;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: "BulletX" passes, "MyBullet" does not.
    if (tag.rfind("Bullet", 0) == 0) return o.GetComponent<game::BulletPoolable>() != nullptr;
    if (tag == "Explosion" || tag == "Smoke" || tag == "Hit")
        return o.GetComponent<game::ParticlePoolable>() != nullptr;
    if (tag == "PopupDamage") return o.GetComponent<game::PopupDamage>() != nullptr;
    if (tag == "Sound") return o.GetComponent<game::SoundPoolable>() != nullptr;
    // A name without a branch above is refused, so a newly required pool name fails the sweep
    // until its component is added here.
    return false;
}

TEST_F(ContentSweep, EveryPoolHoldsEveryNameWithTheRightKindOfObject) {
    for (const auto& g : game::AbstractMinigame::GetAllGames()) {
        SCOPED_TRACE(Kind(*g));
        auto tree = Build(g->GetPool());
        ASSERT_NE(tree, nullptr);
        auto* pool = tree->GetComponent<game::ControllerPool>();
        ASSERT_NE(pool, nullptr);
        // Covers the whole list, including records whose names are not required. The lookup by
        // name further down yields a single record, so a second one under the same tag would go
        // unexamined.
        std::set<std::string> tags;
        for (const auto& record : pool->PoolsList)
            EXPECT_TRUE(tags.insert(record.tag).second) << "twice: " << record.tag;
        // Goes by the names the code requires, not by what the pool happens to list, so a missing
        // record is found. Extra records are checked for a distinct tag and nothing more.
        for (const std::string& name : game::ControllerPool::RequiredPoolNames()) {
            SCOPED_TRACE(name);
            const game::ControllerPool::Pool* record = pool->GetPoolWithTag(name);
            ASSERT_NE(record, nullptr);
            EXPECT_GT(record->Count, 0);
            auto item = Build(record->templateObject);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(CarriesKind(*item, name));
            // Chosen by component and not by name, so whatever carries BulletPoolable gets the
            // physics checks, whichever tag it is pooled under.
            if (auto* bullet = item->GetComponent<game::BulletPoolable>()) {
                // Projectiles act on solid contacts and must notice walls: a moving physics body
                // with one small solid collider.
                auto* rb = item->GetComponent<engine::Rigidbody2D>();
                ASSERT_NE(rb, nullptr);
                EXPECT_EQ(rb->bodyType(), engine::RigidbodyType2D::Dynamic);
                auto colliders = item->GetComponents<engine::Collider2D>();
                // Fatal, because the next line reads the first element.
                ASSERT_EQ(colliders.size(), 1u);
                EXPECT_FALSE(colliders[0]->isTrigger());
                EXPECT_GT(bullet->speed, 0);
                EXPECT_GT(bullet->lifetime, 0.0f);
            }
        }
    }
}

TEST_F(ContentSweep, TankTemplateHasTheBodyTurretAndFirePoint) {
    auto g = game::AbstractMinigame::GetGameByType(game::GameType::Tanks);
    auto tree = Build(g->GetPrefab());
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(tree->GetComponent<game::TankBody>(), nullptr);
    EXPECT_NE(tree->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_NE(tree->GetComponent<engine::SpriteRenderer>(), nullptr) << "the hull is painted on the root";
    auto colliders = tree->GetComponents<engine::Collider2D>();
    // Without this, a tank with no colliders would pass the comparison below as 0 equals 0.
    ASSERT_FALSE(colliders.empty());
    // Colliders on children would not carry the unit's team tag that line-of-fire tests read.
    EXPECT_EQ(tree->GetComponentsInChildren<engine::Collider2D>(true).size(), colliders.size());
    // Children are looked up by name, with a slash between levels, so renaming Turret, Picture or
    // firepoint in the template fails this case.
    GameObject* turret = tree->Find("Turret");
    ASSERT_NE(turret, nullptr);
    // Pictures face up while the turret aims its +x: the turret's picture is turned to match.
    GameObject* picture = tree->Find("Turret/Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetComponent<engine::SpriteRenderer>(), nullptr);
    // The difference of two directions has almost no length only when they agree. A picture left
    // unturned on a turret aiming along +x has up (0, 1) against right (1, 0), a difference of
    // about 1.41.
    EXPECT_LT((picture->transform.Up() - turret->transform.Right()).Magnitude(), 1e-4f)
        << "the barrel is drawn where the turret aims";
    auto* cannon = turret->GetComponent<game::TankCannonBody>();
    ASSERT_NE(cannon, nullptr);
    GameObject* firepoint = tree->Find("Turret/firepoint");
    ASSERT_NE(firepoint, nullptr);
    // Compares identity: the cannon's reference has to lead to the fire point in this very tree,
    // not merely to some object with the same name.
    EXPECT_EQ(cannon->firepoint.Get(), firepoint);
    // The turret aims its local +x at the target and shells fly along the fire point's up.
    engine::Vector2 up = firepoint->transform.Up();
    engine::Vector2 right = turret->transform.Right();
    // For directions of length 1 the dot product is the cosine of the angle between them, so 0.99
    // lets the shot stray about 8 degrees from the aim.
    EXPECT_GT(engine::Vector2::Dot(up, right), 0.99f);
    // Local to the turret, whose +x is the aiming direction, so this is the distance ahead of the
    // turret's own origin.
    EXPECT_GT(firepoint->transform.localPosition.x, 0.5f) << "beyond the hull";
}

TEST_F(ContentSweep, TeamGroupsColourTheirThreeTeamsApart) {
    for (const auto& g : game::AbstractMinigame::GetAllGames()) {
        SCOPED_TRACE(Kind(*g));
        auto group = g->GetTeamGroup();
        ASSERT_NE(group, nullptr);
        std::vector<game::Team*> teams = group->GetTeamsList();
        // Fatal, since the code below reads entries 0 to 2. The order matters as well: entry 1 is
        // tested as the blue team and entry 2 as the red one.
        ASSERT_EQ(teams.size(), 3u);
        for (size_t a = 0; a < 3; ++a) {
            EXPECT_GT(teams[a]->TeamColor.a, 0.99f);
            // Starting at a + 1 compares each pair once, 0-1, 0-2 and 1-2, and never a team with
            // itself.
            for (size_t b = a + 1; b < 3; ++b) {
                engine::Color x = teams[a]->TeamColor, y = teams[b]->TeamColor;
                // Sum of the channel differences, alpha left out. (0.8, 0.2, 0.2) against (0.9,
                // 0.3, 0.2) gives 0.2 and fails; (0.2, 0.4, 0.9) against (0.9, 0.3, 0.2) gives 1.5
                // and passes.
                float d = std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
                EXPECT_GT(d, 0.3f) << "teams " << a << " and " << b << " look alike";
            }
        }
        // Blue is bluer than it is red, and red the other way round.
        EXPECT_GT(teams[1]->TeamColor.b, teams[1]->TeamColor.r);
        EXPECT_GT(teams[2]->TeamColor.r, teams[2]->TeamColor.b);
        if (g->GetGameType() == game::GameType::Ships) {
            for (game::Team* t : teams) {
                auto* ship = dynamic_cast<game::ShipTeam*>(t);
                ASSERT_NE(ship, nullptr);
                EXPECT_TRUE(ship->Flags.fullHP && ship->Flags.mediumHP && ship->Flags.lowHP &&
                            ship->Flags.dead);
                // The small set is asked only for its first and last states, while the large one
                // needs all four.
                EXPECT_TRUE(ship->smallFlags.fullHP && ship->smallFlags.dead);
            }
        }
    }
}

TEST_F(ContentSweep, TheContainersExistOnceAndAreFilled) {
    auto resources = TheOne<game::ResourcesManager>();
    ASSERT_NE(resources, nullptr);
    EXPECT_TRUE(resources->TankPrefab && resources->ShipPrefab && resources->SoldierPrefab);
    EXPECT_TRUE(resources->CoinSprite && resources->GemSprite && resources->TankPowerUpSprite);

    auto sounds = TheOne<game::SoundsContainer>();
    ASSERT_NE(sounds, nullptr);
    // The clips are listed by hand, so one newly added to the container goes unchecked until it is
    // added here too.
    for (auto clip :
         {sounds->ShootTankDefault, sounds->ShootTankMachineGun, sounds->ShootTankExplosive,
          sounds->ShootSoldierMachineGun, sounds->ShootSoldierAssaultRifle, sounds->ShootSoldierSniperRifle,
          sounds->ShootTankShotgun, sounds->ShootShipDefault, sounds->shellExplosion, sounds->barrelExplosion,
          sounds->glassBreak1, sounds->glassBreak2, sounds->glassBreak3, sounds->PrizeGet, sounds->CoinsDrop,
          sounds->CardUpgrade, sounds->Success})
        EXPECT_NE(clip, nullptr);

    // Asks only that there is exactly one; its contents are not looked at.
    EXPECT_NE(TheOne<game::ChestsContainer>(), nullptr);

    auto maps = TheOne<game::MapsManager>();
    ASSERT_NE(maps, nullptr);
    for (const auto& g : game::AbstractMinigame::GetAllGames()) {
        SCOPED_TRACE(Kind(*g));
        // Whatever is neither tanks nor ships falls through to the soldiers' list, so a further
        // kind in GetAllGames needs its own branch. The reference stays valid because maps keeps
        // the container alive.
        const std::vector<game::MapPreview>& previews =
            g->GetGameType() == game::GameType::Tanks   ? maps->TankMaps
            : g->GetGameType() == game::GameType::Ships ? maps->ShipMaps
                                                        : maps->SoldiersMaps;
        std::set<std::string> shown;
        for (const game::MapPreview& p : previews) {
            // Fatal, because the path is read from this map both in the message below and for the
            // set.
            ASSERT_NE(p.map, nullptr);
            EXPECT_NE(p.sprite, nullptr) << p.map->GetPath();
            shown.insert(p.map->GetPath());
        }
        // Checked one way only: each map of the kind needs a preview, but a preview of a map
        // outside the kind's list passes.
        for (const auto& map : g->GetAllMaps())
            EXPECT_TRUE(shown.count(map->GetPath())) << "no preview of " << map->GetPath();
    }
}

TEST_F(ContentSweep, TheTankBossHasSeveralArmedTurretsAndItsDriver) {
    auto bosses = game::AbstractMinigame::GetGameByType(game::GameType::Tanks)->GetBosses();
    // With no boss the loop below would check nothing and the case would pass.
    ASSERT_FALSE(bosses.empty());
    for (const auto& b : bosses) {
        SCOPED_TRACE(b->GetPath());
        auto tree = Build(b);
        ASSERT_NE(tree, nullptr);
        auto* body = tree->GetComponent<game::TankBossBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_GT(body->HP, 0.0f);
        EXPECT_GT(body->Speed, 0.0f);
        EXPECT_GT(body->ReloadSpeed, 0.0f);
        auto* driver = tree->GetComponent<game::TankBossAI>();
        ASSERT_NE(driver, nullptr);
        // The driver must be wired to the body on this same tree, compared by pointer, so a
        // reference left unset fails as well.
        EXPECT_EQ(driver->Body.Get(), body);
        EXPECT_FALSE(tree->GetComponents<engine::Collider2D>().empty());
        EXPECT_NE(tree->GetComponent<engine::Rigidbody2D>(), nullptr);
        auto guns = tree->GetComponentsInChildren<game::TankCannonBody>(true);
        EXPECT_GE(guns.size(), 2u);
        for (auto* gun : guns) {
            // Each gun needs its own fire point and damage; one armed turret does not make up for
            // another, and the failure names the gun's object.
            EXPECT_TRUE(gun->firepoint) << gun->gameObject()->name;
            EXPECT_GT(gun->damage, 0.0f);
        }
    }
}

}  // namespace
