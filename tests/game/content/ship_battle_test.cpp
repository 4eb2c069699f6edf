// Ship battles on the shipped data, headless: every ship has its looks and its cannons, every
// broadside hits a ship alongside, the flagship's guns all fire, and whole battles, the boss's
// included, fight to an end.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/pathfinding/pathfinder.h"
#include "engine/physics/physics_2d.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/game_info.h"
#include "game/battle/respawn_manager.h"
#include "game/battle/team.h"
#include "game/battle/unit_factory.h"
#include "game/content/kind_content_fixture.h"
#include "game/control/driver_registry.h"
#include "game/control/idle_control.h"
#include "game/control/turret_module.h"
#include "game/runtime/coroutiner.h"
#include "game/runtime/dont_destroy_on_load.h"
#include "game/units/boss/ship_boss_body.h"
#include "game/units/cannon_body.h"
#include "game/units/controller_pool.h"
#include "game/units/ship.h"
#include "game/units/ship_body.h"

namespace {

using engine::GameObject;

/// The shipped ship content, a fresh save folder and quiet logs for each case.
class ShipContent : public content_test::KindContent {
protected:
    ShipContent() : KindContent(game::GameType::Ships, "skirmish-ship-battle") {}

    // Plays one single-player battle from start to end. The seed goes both into the settings and
    // into the global generator, and state left by an earlier battle is cleared first, so the
    // outcome depends on the level, the seed and the current save folder.
    static game::SimulationReport Simulate(int level, uint64_t seed) {
        game::SimulationSettings settings;
        settings.kind = game::GameType::Ships;
        settings.level = level;
        settings.players = 1;
        // This is the limit in game seconds; callers check report.ended to tell a finished battle
        // from one that ran out of time.
        settings.maxSeconds = 900;
        settings.seed = seed;
        engine::Random::InitState(seed);
        // The list is static, so entries from the previous battle's world would otherwise still be
        // in it when the new one is built.
        game::DontDestroyOnLoad::instances.clear();
        game::SimulationReport report = game::RunSimulation(settings);
        // The battle choices are global too. They go back to their defaults once the report is in
        // hand, so the next case does not inherit this level or kind.
        game::GameInfo::ResetToDefaults();
        return report;
    }
};

/// A bare stretch of water: the kind's real object pool and the delayed-action runner, no map.
class Water : public content_test::KindField {
protected:
    Water() : KindField(game::GameType::Ships, "skirmish-ship-battle") {}
    void SetUp() override {
        KindField::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the code here would carry on with a half-built field.
        if (HasFatalFailure()) return;
        ASSERT_NE(game::ControllerPool::Instance, nullptr);
    }
    /// A ship of the definition from the kind's factory, with a seat that gives no commands.
    game::ShipBody* MakeShip(const std::shared_ptr<game::Unit>& data, int team, int id, engine::Vector2 at,
                             float rotation = 0.0f, float hp = 0) {
        // The caller's definition is shared by several ships and by later passes, so the ship gets
        // a clone and a health change never reaches the original.
        std::shared_ptr<game::Unit> copy = data->Clone();
        // An hp of 0 keeps the health of the definition. Targets are given 10000 so that they
        // outlast a whole broadside and every hit can be counted.
        if (hp > 0) static_cast<game::Ship&>(*copy).HP.Value = hp;
        auto factory = minigame->GetFactory(minigame->GetPrefab(), copy);
        GameObject* unit = factory->CreateInstance(team, game::UnitControlType::PlayerInput, copy);
        if (!unit) return nullptr;
        auto* body = unit->GetComponent<game::ShipBody>();
        body->ID = id;
        // Team 1 gets team 2 as its opponent, and any other team gets team 1.
        body->OpponentTeamsNumbers = {team == 1 ? 2 : 1};
        unit->transform.SetPosition(at);
        unit->transform.SetRotation(rotation);
        return body;
    }
    // For the life of the fixture, player seats of this kind get an idle driver. The ships then
    // turn and fire only when a test tells them to, which keeps the hit counts exact.
    game::ScopedDriver still{
        game::GameType::Ships, game::UnitControlType::PlayerInput,
        [](GameObject& unit) -> game::ControlType* { return unit.AddComponent<game::IdleControl>(); }};
};

TEST_F(ShipContent, EveryShipHasItsLooksAndCannonsOnBothSides) {
    auto units = minigame->GetAllUnitsData();
    ASSERT_EQ(units.size(), 5u);
    for (const auto& unit : units) {
        SCOPED_TRACE(unit->FileName);
        // The cast gives null for a unit that is not a ship, so a definition of the wrong class
        // fails at the assertion instead of being read as a ship.
        auto* ship = dynamic_cast<game::Ship*>(unit.get());
        ASSERT_NE(ship, nullptr);
        EXPECT_TRUE(ship->HullSprites.fullHP && ship->HullSprites.mediumHP && ship->HullSprites.lowHP &&
                    ship->HullSprites.dead);
        int right = 0, left = 0;
        for (const game::Cannon& c : ship->cannons) {
            ASSERT_NE(c.templateObject, nullptr);
            // The built cannon belongs to this pointer and is never handed to the world, so it is
            // freed at the end of each pass.
            std::unique_ptr<GameObject> cannon = c.templateObject->Build();
            ASSERT_NE(cannon, nullptr);
            EXPECT_NE(cannon->GetComponent<game::CannonBody>(), nullptr);
            EXPECT_NE(cannon->Find("firepoint"), nullptr);
            // Each comparison adds 1 or 0. A cannon on the centre line, at x equal to 0, counts
            // for neither side.
            right += c.pos.x > 0.0f;
            left += c.pos.x < 0.0f;
        }
        EXPECT_GE(right, 2);
        // Together with the lower bound above, this asks for at least two cannons on each side,
        // four in all, in equal numbers.
        EXPECT_EQ(right, left);
    }
}

TEST_F(Water, EveryShipsBroadsideHitsTheShipAlongsideAndNotTheOneAhead) {
    for (const auto& data : minigame->GetAllUnitsData()) {
        SCOPED_TRACE(data->FileName);
        game::ShipBody* shooter = MakeShip(data, 1, 1, {0, 0});
        // All three ships head the same way. The one beside lies 5 units to the right, where the
        // cannons with a positive x are; the one ahead lies 6 units up, outside the broadside, and
        // must stay untouched.
        game::ShipBody* beside = MakeShip(data, 2, 2, {5, 0}, 0.0f, 10000);
        game::ShipBody* ahead = MakeShip(data, 2, 3, {0, 6}, 0.0f, 10000);
        ASSERT_TRUE(shooter && beside && ahead);
        int hits = 0, wrong = 0;
        beside->OnDamageReceived.AddListener([&hits](float) { ++hits; });
        ahead->OnDamageReceived.AddListener([&wrong](float) { ++wrong; });
        Step();
        // Frames 0 to 99 give the guns time to turn, the shot falls in frame 100, and the 50 steps
        // from there on let the balls cross the gap. At 50 frames a second that is two seconds of
        // aiming and one of flight.
        for (int frame = 0; frame < 150; ++frame) {
            shooter->turretModule->RotateTurret(beside->gameObject());
            if (frame == 100) shooter->Shoot();
            Step();
        }
        int guns = 0;
        // Only cannons with a positive x are counted, since the target is on that side. With three
        // of them, for example, at least three hits are expected.
        for (const auto& c : static_cast<game::Ship&>(*data).cannons) guns += c.pos.x > 0.0f;
        EXPECT_GE(hits, guns) << "every cannon on the right reaches the ship alongside";
        EXPECT_EQ(wrong, 0);
        // The listeners hold references to this pass's counters, so the ships are destroyed and a
        // step is run before those go out of scope. It also leaves the water empty for the next
        // ship.
        for (game::ShipBody* b : {shooter, beside, ahead}) world->Destroy(b->gameObject());
        Step();
    }
}

TEST_F(Water, TheFlagshipsGunsAllFireAtTheirTarget) {
    auto bosses = minigame->GetBosses();
    ASSERT_FALSE(bosses.empty());
    // Any ship will do as a target here, as its raised health and its place matter more than its
    // type.
    auto data = minigame->GetAllUnitsData().front();
    for (const auto& templ : bosses) {
        SCOPED_TRACE(templ->GetPath());
        GameObject* bossObject = engine::Instantiate(*templ, nullptr, {0, 0}, 0);
        ASSERT_NE(bossObject, nullptr);
        auto* boss = bossObject->GetComponent<game::ShipBossBody>();
        ASSERT_NE(boss, nullptr);
        game::ShipBody* target = MakeShip(data, 1, 1, {5, 0}, 0.0f, 10000);
        int hits = 0;
        target->OnDamageReceived.AddListener([&hits](float) { ++hits; });
        Step();
        EXPECT_GE(boss->firepoints.size(), 4u);
        // Bullets come out of the pool's queue, so the drop in its length is the number fired: 30
        // queued before and 24 after would mean six shots. The baseline is taken ahead of the
        // aiming frames, so a bullet drawn before the order would also upset the sum.
        size_t before = game::ControllerPool::Instance->QueuedCount(game::ControllerPool::BulletDefault);
        for (int frame = 0; frame < 150; ++frame) {
            boss->RotateGuns(target->gameObject());
            if (frame == 100) {
                // The queue is read again straight after the order, before the next step, so no
                // bullet has had time to fly, hit and return to the pool.
                boss->Shoot();
                EXPECT_EQ(
                    before - game::ControllerPool::Instance->QueuedCount(game::ControllerPool::BulletDefault),
                    boss->firepoints.size());
            }
            Step();
        }
        // The target lies on one side only, so fewer hits are asked for than there are firepoints;
        // that every gun fired is already proved by the pool count.
        EXPECT_GE(hits, 3) << "the starboard battery reaches the ship alongside";
        // The boss and its target leave before the next template is set up at the same spot, and
        // before the hit counter they report to goes out of scope.
        world->Destroy(bossObject);
        world->Destroy(target->gameObject());
        Step();
    }
}

TEST_F(ShipContent, CampaignBattlesFightToAnEnd) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        game::SimulationReport report = Simulate(level, 11);
        EXPECT_TRUE(report.ended) << report.ToJson();
        // A winner of 0 means that neither side won, so a battle must both finish and be decided.
        EXPECT_NE(report.winner, 0) << report.ToJson();
        // The counts are indexed by team number, 1 for blue and 2 for red, so both sides must have
        // put units on the water.
        EXPECT_GT(report.unitsMade[1], 0);
        EXPECT_GT(report.unitsMade[2], 0);
    }
}

TEST_F(ShipContent, ABossLevelFightsToAnEnd) {
    // This case asks only that the level is decided. Whether the flagship really appeared is
    // counted over several seeds in the next test.
    game::SimulationReport report = Simulate(5, 3);
    EXPECT_TRUE(report.ended) << report.ToJson();
    EXPECT_NE(report.winner, 0) << report.ToJson();
}

TEST_F(ShipContent, PastTheFirstLevelsBlueCanWinAndTheFlagshipComes) {
    // From level 4 red sails two ships to blue's one; the player's ship, a new player's Sloop,
    // leads the fleet and draws the fire of every red wave. With the revives a new player's gems
    // pay for, the campaign must still be winnable there, and on a boss level the flagship must
    // be reached.
    const int redOfLevelFive = 7;  // the table's two red waves, the flagship not counted
    // The wins are added up over five seeds for each level, ten battles in all, and judged only at
    // the end, so a lost battle does not fail the test by itself.
    int winsAtFour = 0, winsAtFive = 0, flagships = 0;
    for (uint64_t seed = 1; seed <= 5; ++seed)
        for (int level : {4, 5}) {
            SCOPED_TRACE(::testing::Message() << "level " << level << ", seed " << seed);
            // A fresh campaign for every battle, as a new player's.
            char pattern[] = "/tmp/skirmish-ship-campaign-XXXXXX";
            // mkdtemp writes the name it made back into the array, which is why the pattern is a
            // writable array and can serve as the folder's path afterwards.
            ASSERT_NE(::mkdtemp(pattern), nullptr);
            engine::Files::SetPersistentDataPath(pattern);
            // The flag is static. It is on only while the battle runs and is cleared before the
            // assertion below, which could leave the test early.
            game::RespawnManager::ReviveWithGems = true;
            game::SimulationReport report = Simulate(level, seed);
            game::RespawnManager::ReviveWithGems = false;
            std::filesystem::remove_all(pattern);
            ASSERT_TRUE(report.ended) << report.ToJson();
            if (level == 4) winsAtFour += report.winner == 1;
            if (level == 5) {
                winsAtFive += report.winner == 1;
                // Red makes 7 units from its waves, so an eighth can only be the flagship: a count
                // of 7 adds nothing and a count of 8 adds one.
                flagships += report.unitsMade[2] > redOfLevelFive;
            }
        }
    // The last temporary folder is already deleted, so the save path is pointed back at the
    // fixture's own folder.
    engine::Files::SetPersistentDataPath(shipped.Folder());
    EXPECT_GE(winsAtFour, 1);
    EXPECT_GE(flagships, 1);
    EXPECT_GE(winsAtFive, 1) << "the flagship can be sunk";
}

TEST_F(Water, TheFlagshipAndABlueSquadronFightUntilOneSideIsSunk) {
    // The flagship with its own driver against three computer ships.
    game::ScopedDriver easy{game::GameType::Ships, game::UnitControlType::Easy, nullptr};
    // The sides' registry the target searches read; no battle manager is needed for that.
    game::Team sides[3];
    // The registry is global and is about to hold pointers to local objects, so the old list is
    // kept here and put back at the end. The index in the list is the team number, with slot 0 as
    // a filler.
    std::vector<game::Team*> saved = game::BattleManager::AllTeams;
    game::BattleManager::AllTeams = {&sides[0], &sides[1], &sides[2]};
    // Open water with a route grid, so hunters and the roaming flagship follow routes.
    auto grid = GameObject::Create("Pathfinder");
    auto* pf = grid->AddComponent<engine::Pathfinder>();
    // With nodes one unit wide, 40 by 30 around (12, 0) covers x from -8 to 32 and y from -15 to
    // 15, which takes in the starting places of both sides.
    pf->center = {12, 0};
    pf->width = 40;
    pf->depth = 30;
    pf->nodeSize = 1.0f;
    world->Adopt(std::move(grid));
    pf->Scan([](engine::Vector2, float) { return false; });
    auto bosses = minigame->GetBosses();
    ASSERT_FALSE(bosses.empty());
    GameObject* bossObject = engine::Instantiate(*bosses.front(), nullptr, {12, 0}, 0);
    ASSERT_NE(bossObject, nullptr);
    // The flagship may be sunk and destroyed during the fight. The reference then gives null,
    // where the plain pointer would dangle; the squadron is held the same way.
    engine::Ref<GameObject> boss(bossObject);
    auto data = minigame->GetAllUnitsData();
    std::vector<engine::Ref<GameObject>> squadron;
    for (int i = 0; i < 3; ++i) {
        std::shared_ptr<game::Unit> copy = data[size_t(i)]->Clone();
        auto factory = minigame->GetFactory(minigame->GetPrefab(), copy);
        GameObject* unit = factory->CreateInstance(1, game::UnitControlType::Easy, copy);
        ASSERT_NE(unit, nullptr);
        // The three ships start in a column at y -3, 0 and 3. A rotation of -90 turns them towards
        // +x, where the flagship waits 12 units away.
        unit->transform.SetPosition({0.0f, -3.0f + 3.0f * float(i)});
        unit->transform.SetRotation(-90.0f);
        // Ids come from the battle manager, absent here; the flagship keeps its id 0.
        unit->GetComponent<game::ShipBody>()->ID = i + 1;
        squadron.emplace_back(unit);
    }
    auto alive = [&] {
        int n = 0;
        for (auto& s : squadron) n += s.Get() != nullptr;
        return n;
    };
    int frames = 0;
    // The limit is 180 seconds at 50 frames each, 9000 frames. The loop stops earlier, as soon as
    // the flagship is gone or no ship of the squadron is left.
    for (; frames < 180 * 50 && boss.Get() && alive() > 0; ++frames) Step();
    EXPECT_TRUE(!boss.Get() || alive() == 0) << "still fighting after " << frames / 50 << " s";
    // Survivors are removed and one more step is run while the local sides still stand in the
    // registry; only then is the old list put back.
    for (auto& ship : squadron)
        if (GameObject* o = ship.Get()) world->Destroy(o);
    if (GameObject* o = boss.Get()) world->Destroy(o);
    Step();
    game::BattleManager::AllTeams = saved;
}

}  // namespace
