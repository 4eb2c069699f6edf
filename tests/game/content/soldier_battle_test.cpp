// Soldier battles on the shipped data, headless: every soldier's gun hits what it faces, every
// soldier wears its own shoulders in its team's colour, the boss's gun fires, and campaign
// battles, a boss level among them, fight to an end with units made on both sides.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/game_info.h"
#include "game/battle/unit_factory.h"
#include "game/content/kind_content_fixture.h"
#include "game/control/driver_registry.h"
#include "game/control/idle_control.h"
#include "game/runtime/coroutiner.h"
#include "game/runtime/dont_destroy_on_load.h"
#include "game/units/boss/soldier_boss_body.h"
#include "game/units/controller_pool.h"
#include "game/units/soldier.h"
#include "game/units/soldier_body.h"

namespace {

using engine::GameObject;

/// The shipped soldier content, a fresh save folder and quiet logs for each case.
class SoldierContent : public content_test::KindContent {
protected:
    SoldierContent() : KindContent(game::GameType::Soldiers, "skirmish-soldier-battle") {}
};

/// A bare battlefield with the kind's real object pool and the delayed-action runner.
class SoldierRange : public content_test::KindField {
protected:
    SoldierRange() : KindField(game::GameType::Soldiers, "skirmish-soldier-battle") {}
    game::SoldierBody* MakeSoldier(const std::shared_ptr<game::Unit>& data, int team, int id,
                                   engine::Vector2 at, float hp = 0) {
        // The definition is cloned because the same one serves shooter and target in a single
        // pass; raising the target's health must not change the shooter or the shipped data.
        std::shared_ptr<game::Unit> copy = data->Clone();
        // Leaving hp at 0 keeps the soldier's own health, while 10000 keeps a target standing
        // through every bullet.
        if (hp > 0) static_cast<game::Soldier&>(*copy).HP.Value = hp;
        auto factory = minigame->GetFactory(minigame->GetPrefab(), copy);
        GameObject* unit = factory->CreateInstance(team, game::UnitControlType::PlayerInput, copy);
        if (!unit) return nullptr;
        auto* body = unit->GetComponent<game::SoldierBody>();
        // Team, opponents and tag must agree with one another: team 2, for instance, gets opponent
        // 1 and the tag "Team2".
        body->TeamNumber = team;
        body->ID = id;
        body->OpponentTeamsNumbers = {team == 1 ? 2 : 1};
        unit->tag = "Team" + std::to_string(team);
        unit->transform.SetPosition(at);
        return body;
    }
    // Soldiers in player seats are given an idle driver while the fixture lives, so they hold
    // their place and heading and fire only when a test calls Shoot.
    game::ScopedDriver still{
        game::GameType::Soldiers, game::UnitControlType::PlayerInput,
        [](GameObject& unit) -> game::ControlType* { return unit.AddComponent<game::IdleControl>(); }};
};

TEST_F(SoldierRange, EverySoldierWearsItsOwnPicturesAndItsGunHitsWhatItFaces) {
    auto all = minigame->GetAllUnitsData();
    ASSERT_EQ(all.size(), 6u);
    for (const auto& data : all) {
        SCOPED_TRACE(data->FileName);
        auto* soldier = static_cast<game::Soldier*>(data.get());
        ASSERT_TRUE(soldier->body && soldier->gun);
        game::SoldierBody* shooter = MakeSoldier(data, 1, 1, {0, 0});
        // The target stands 5 units up from the shooter. No rotation is set, so the shooter's
        // starting heading has to point there for the shot to land.
        game::SoldierBody* target = MakeSoldier(data, 2, 2, {0, 5}, 10000);
        ASSERT_TRUE(shooter && target);
        // The path of the picture on the built soldier is compared with the one in its definition,
        // so a soldier left with the prefab's or another soldier's gun fails.
        EXPECT_EQ(shooter->gun->sprite.path, soldier->gun->GetPath());
        ASSERT_EQ(shooter->shoulders.size(), 1u);
        std::string shoulders = soldier->body->GetPath();
        // The last four characters of the body's path are swapped for "shoulders", so a path
        // ending in "body" comes out ending in "shoulders" in the same folder. This rests on the
        // body picture having a four-letter name and the path having no extension.
        shoulders.replace(shoulders.size() - 4, 4, "shoulders");
        EXPECT_EQ(shooter->shoulders[0]->sprite.path, shoulders);
        // Comparing paths alone does not show that there is a picture behind the name, so its
        // existence is checked as well.
        EXPECT_TRUE(engine::Resources::Exists(shoulders));
        int hits = 0;
        target->OnDamageReceived.AddListener([&hits](float) { ++hits; });
        Step();
        ASSERT_NE(shooter->shootModule, nullptr);
        shooter->Shoot();
        // A hundred frames, two seconds at 50 a second, let the bullets cover the distance before
        // the hits are counted.
        Step(100);
        EXPECT_GT(hits, 0);
        // The event alone could be raised without any harm done, so the health itself must also
        // have fallen below its starting 10000.
        EXPECT_LT(target->_unit->HP.Value, 10000.0f);
        // The target's listener refers to this pass's counter, so both soldiers go before it does,
        // and the next pair starts on an empty field.
        world->Destroy(shooter->gameObject());
        world->Destroy(target->gameObject());
        Step();
    }
}

TEST_F(SoldierRange, TheSoldierBossFiresFifteenAtWhatItFaces) {
    auto bosses = minigame->GetBosses();
    ASSERT_FALSE(bosses.empty());
    auto data = minigame->GetAllUnitsData().front();
    for (const auto& templ : bosses) {
        SCOPED_TRACE(templ->GetPath());
        GameObject* bossObject = engine::Instantiate(*templ, nullptr, {0, 0}, 0);
        ASSERT_NE(bossObject, nullptr);
        auto* boss = bossObject->GetComponent<game::SoldierBossBody>();
        ASSERT_NE(boss, nullptr);
        // The team comes from the boss's own template and is not set by the test. The target is
        // put on team 1 so that the two are enemies.
        EXPECT_EQ(boss->TeamNumber, 2);
        game::SoldierBody* target = MakeSoldier(data, 1, 1, {0, 6}, 10000);
        // The amounts are kept rather than just counted, because each single hit has to fall
        // within the damage range.
        std::vector<float> hits;
        target->OnDamageReceived.AddListener([&hits](float d) { hits.push_back(d); });
        Step();
        ASSERT_NE(boss->shootModule, nullptr);
        boss->Shoot();
        Step(100);
        ASSERT_FALSE(hits.empty());
        for (float d : hits) {
            // The bounds are 15 less a tenth, 13.5, and 15 plus a tenth doubled, 16.5 times 2 or
            // 33. The small margin takes up float rounding.
            EXPECT_GE(d, 13.5f - 1e-3f);
            EXPECT_LE(d, 33.0f + 1e-3f) << "15 each, doubled at most by a critical hit";
        }
        world->Destroy(bossObject);
        world->Destroy(target->gameObject());
        Step();
    }
}

TEST_F(SoldierContent, CampaignBattlesFightToAnEndABossLevelAmongThem) {
    // Level 5's red waves are six soldiers; the boss comes after them, when the battle lasts.
    int bossesSeen = 0;
    for (int level : {1, 5}) {
        // Level 5 gets five seeds and level 1 two, seven battles in all, because the boss shows up
        // only in battles that last long enough.
        for (uint64_t seed = 1; seed <= (level == 5 ? 5u : 2u); ++seed) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            game::SimulationSettings settings;
            settings.kind = game::GameType::Soldiers;
            settings.level = level;
            settings.players = 1;
            settings.maxSeconds = 600;
            settings.seed = seed;
            engine::Random::InitState(settings.seed);
            FreshProcess();
            game::SimulationReport report = game::RunSimulation(settings);
            EXPECT_TRUE(report.ended) << report.ToJson();
            EXPECT_NE(report.winner, 0) << report.ToJson();
            EXPECT_GT(report.unitsMade[1], 0) << report.ToJson();
            EXPECT_GT(report.unitsMade[2], 0) << report.ToJson();
            // With six red soldiers in the waves, a seventh red unit can only be the boss, so 6
            // made does not count and 7 does.
            if (level == 5 && report.unitsMade[2] > 6) ++bossesSeen;
            game::GameInfo::ResetToDefaults();
        }
    }
    // One appearance over the five seeds is enough, since a quick win for either side can end a
    // battle before the boss is due.
    EXPECT_GT(bossesSeen, 0) << "the boss never entered a level-5 battle";
}

TEST_F(SoldierContent, CustomAndSurvivalBattlesWithNoneOrTwoPlayersEnd) {
    // In the forces text the part before the colon is blue's and the part after it red's, one
    // letter for each computer soldier. "MM:EE" is thus two against two with nobody playing, and
    // "M:EEE" with two players is three against three. The other modes are given no forces text.
    struct Case {
        game::GameMode mode;
        int players;
        const char* forces;
    } cases[] = {{game::GameMode::CustomBattle, 0, "MM:EE"},
                 {game::GameMode::CustomBattle, 2, "M:EEE"},
                 {game::GameMode::Battle, 2, ""},
                 {game::GameMode::Survival, 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        game::SimulationSettings settings;
        settings.kind = game::GameType::Soldiers;
        settings.mode = c.mode;
        settings.level = 2;
        settings.players = c.players;
        settings.forces = c.forces;
        settings.maxSeconds = 900;
        settings.seed = 4;
        engine::Random::InitState(settings.seed);
        FreshProcess();
        game::SimulationReport report = game::RunSimulation(settings);
        // Only the ending is asked for, not a winner, as the modes in the table do not all finish
        // in the same way.
        EXPECT_TRUE(report.ended) << report.ToJson();
        // The two sides are added together, so the check holds whichever side the units were made
        // for.
        EXPECT_GT(report.unitsMade[1] + report.unitsMade[2], 0) << report.ToJson();
        game::GameInfo::ResetToDefaults();
    }
}

}  // namespace
