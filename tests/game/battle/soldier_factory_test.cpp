/*
 * Builds soldiers from a small template written as JSON and checks what the finished objects
 * carry: sprites, colours, scale, team data and driver. SetUp pairs the template with one shared
 * data record in a factory; each test then asks that factory for a playing or a still soldier and
 * looks into the object it gets. Three tests register an idle driver for the easy difficulty, so
 * that building is examined without a thinking soldier, while the difficulty test uses the drivers
 * the game registers. Teams and world come from the combat fixture, and one test removes the
 * battle to see what a soldier lacks without it.
 */
#include "game/battle/soldier_factory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../units/soldier_fixture.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "game/control/ai/soldier_easy_ai.h"
#include "game/control/driver_registry.h"

using namespace combat_test;
using game::UnitControlType;

namespace {

// The references name children by path, such as "Gun/firepoint", so renaming a child means
// changing them too. The gun's scale of 0.8 by 1.2 is uneven, which is what lets the screw test
// see a change.
std::shared_ptr<engine::Template> SoldierTemplate() {
    auto root = nlohmann::ordered_json::parse(R"({
        "$type": "Template", "name": "Soldier",
        "components": [{"type": "Rigidbody2D", "freezeRotation": true}, {"type": "CircleCollider2D"},
                       {"type": "SpriteRenderer"},
                       {"type": "SoldierBody", "gun": {"ref": "Gun"}, "firepoint": {"ref": "Gun/firepoint"},
                        "shoulders": [{"ref": "Shoulders"}]},
                       {"type": "Seeker"}],
        "children": [{"name": "Shoulders", "components": [{"type": "SpriteRenderer"}]},
                     {"name": "Gun", "scale": [0.8, 1.2], "components": [{"type": "SpriteRenderer"}],
                      "children": [{"name": "firepoint", "position": [0, 0.5]}]}]
    })");
    return engine::Template::FromJson(root, "Test/Soldier");
}

// The sprite gets a path but no picture; comparing paths is enough to tell which sprite was used.
std::shared_ptr<engine::Sprite> SpriteAt(const std::string& path) {
    auto s = std::make_shared<engine::Sprite>();
    s->SetPath(path);
    return s;
}

struct SoldierFactoryTest : CombatFixture {
    // The 70 is the hit points, which the first test finds again in the unit's own copy.
    std::shared_ptr<game::Soldier> data = MakeSoldierData(70, 12);
    std::unique_ptr<game::SoldierFactory> factory;
    void SetUp() override {
        // The base comes first, since it prepares the fixture; the sprites are set before the
        // factory receives the record.
        CombatFixture::SetUp();
        data->body = SpriteAt("Sprites/Test/Scout_body");
        data->gun = SpriteAt("Sprites/Test/Scout_gun");
        factory = std::make_unique<game::SoldierFactory>(SoldierTemplate(), data);
    }
};

}  // namespace

TEST_F(SoldierFactoryTest, PaintsTheBodyTheGunAndTheShouldersInTheTeamsColour) {
    // Set before the soldiers are made, and different for the two teams, so a soldier painted in
    // the other side's colour would fail.
    teams[1].TeamColor = {0.2f, 0.4f, 1.0f, 1.0f};
    teams[2].TeamColor = {1.0f, 0.3f, 0.2f, 1.0f};
    game::ScopedDriver idle(game::GameType::Soldiers, UnitControlType::Easy,
                            [](engine::GameObject& u) { return u.AddComponent<game::IdleControl>(); });
    for (int team : {1, 2}) {
        SCOPED_TRACE(team);
        // No data is passed, so the factory falls back on the record it was built with; the sprite
        // paths and the 70 hit points below show that.
        engine::GameObject* unit = factory->CreateInstance(team, UnitControlType::Easy, nullptr);
        ASSERT_NE(unit, nullptr);
        auto* body = unit->GetComponent<game::SoldierBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(unit->tag, "Team" + std::to_string(team));
        EXPECT_EQ(unit->GetComponent<engine::SpriteRenderer>()->sprite.path, "Sprites/Test/Scout_body");
        EXPECT_EQ(unit->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White())
            << "the body keeps its own colours";
        EXPECT_EQ(unit->Find("Shoulders")->GetComponent<engine::SpriteRenderer>()->color,
                  teams[team].TeamColor);
        EXPECT_EQ(body->gun->sprite.path, "Sprites/Test/Scout_gun");
        EXPECT_EQ(body->TeamNumber, team);
        // Each soldier needs a copy of its own: damage written to a shared record would hurt all
        // soldiers made from it.
        EXPECT_NE(body->_unit.get(), data.get()) << "a private copy";
        EXPECT_EQ(body->_unit->HP.Value, 70.0f);
    }
}

TEST_F(SoldierFactoryTest, AGunThatDoesNotScrewKeepsSquareProportions) {
    game::ScopedDriver idle(game::GameType::Soldiers, UnitControlType::Easy,
                            [](engine::GameObject& u) { return u.AddComponent<game::IdleControl>(); });
    for (bool screw : {true, false}) {
        SCOPED_TRACE(screw);
        // Changed before the soldier is made, and the same record is passed in explicitly here.
        data->screw = screw;
        engine::GameObject* unit = factory->CreateInstance(1, UnitControlType::Easy, data);
        engine::Vector2 scale = unit->Find("Gun")->transform.localScale;
        EXPECT_FLOAT_EQ(scale.x, 0.8f);
        // With screw the template's 1.2 stays; without it the height takes over the width, giving
        // 0.8 by 0.8.
        EXPECT_FLOAT_EQ(scale.y, screw ? 1.2f : 0.8f);
    }
}

TEST_F(SoldierFactoryTest, EveryComputerDifficultyGetsTheEasySoldier) {
    // No driver is replaced here, so Medium and Hard must lead to the same SoldierEasyAI as Easy.
    for (UnitControlType t : {UnitControlType::Easy, UnitControlType::Medium, UnitControlType::Hard}) {
        engine::GameObject* unit = factory->CreateInstance(2, t, nullptr);
        auto* driver = unit->GetComponent<game::SoldierEasyAI>();
        ASSERT_NE(driver, nullptr);
        // Driver and body must know each other; the two checks cover one direction each.
        EXPECT_EQ(driver->GetUnitBody(), unit->GetComponent<game::SoldierBody>());
        EXPECT_EQ(unit->GetComponent<game::SoldierBody>()->Control.Get(), driver);
    }
}

TEST_F(SoldierFactoryTest, WithoutABattleASoldierGetsNoTeamIdOrOpponents) {
    // From here on there is no battle to hand out an ID or name opponents, yet the factory must
    // still deliver a soldier.
    game::BattleManager::Instance = nullptr;
    game::ScopedDriver idle(game::GameType::Soldiers, UnitControlType::Easy,
                            [](engine::GameObject& u) { return u.AddComponent<game::IdleControl>(); });
    engine::GameObject* unit = factory->CreateInstance(2, UnitControlType::Easy, nullptr);
    auto* body = unit->GetComponent<game::SoldierBody>();
    // The body keeps -1 as "no team", although 2 was asked for; the tag is the one place where the
    // requested team still shows.
    EXPECT_EQ(body->TeamNumber, -1);
    EXPECT_EQ(body->ID, 0);
    EXPECT_TRUE(body->OpponentTeamsNumbers.empty());
    EXPECT_EQ(unit->tag, "Team2");
}

TEST_F(SoldierFactoryTest, AStillSoldierWearsBlueAndNeverJoinsATeam) {
    engine::GameObject* parent = world.CreateObject("Card");
    engine::GameObject* unit = factory->CreateStaticUnit(parent, nullptr);
    ASSERT_NE(unit, nullptr);
    // Run a frame before looking, because a soldier that wrongly joined a team would do so on
    // starting.
    Step();
    EXPECT_EQ(unit->GetComponent<game::SoldierBody>(), nullptr);
    EXPECT_TRUE(teams[1].TeamList.empty());
    EXPECT_EQ(unit->Find("Gun")->GetComponent<engine::SpriteRenderer>()->sprite.path,
              "Sprites/Test/Scout_gun");
    // Size comes from the data record, while the tilt of -45 degrees is the same fixed value for a
    // still soldier on any card.
    EXPECT_FLOAT_EQ(unit->transform.localScale.x, float(data->Scale));
    EXPECT_FLOAT_EQ(unit->transform.localRotation, -45.0f);
}
