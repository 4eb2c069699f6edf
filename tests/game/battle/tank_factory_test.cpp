/*
 * Builds tanks from a small in-memory template and checks what the factory adds: id, team tag,
 * opponents, a private definition, a linked driver and the team colour. Each case starts with a
 * new factory and definition on top of the shared combat fixture. Drivers are swapped through
 * scoped registrations, which must be in place before the unit is created because the driver is
 * attached during creation. The last case takes the separate path that makes a display-only tank.
 */
#include "game/battle/tank_factory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../units/combat_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/template.h"
#include "game/control/driver_registry.h"

using namespace combat_test;
using game::UnitControlType;

namespace {

/// A stand-in computer player, to see which driver kind the factory asked for.
class MarkedDriver : public game::IdleControl {
public:
    explicit MarkedDriver(UnitControlType k = UnitControlType::Easy) : kind(k) {}
    // Filled in by the registered lambda, so a test can read back which registration the factory
    // reached.
    UnitControlType kind;
};

// The turret is turned by 90 and both its children by -90, so the picture and the fire point end
// up with no net turn relative to the root. The fire point sits 0.8 along the turret's own x axis.
std::shared_ptr<engine::Template> TankTemplate() {
    auto root = nlohmann::ordered_json::parse(R"({
        "$type": "Template", "name": "Tank",
        "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}, {"type": "SpriteRenderer"},
                       {"type": "TankBody"}],
        "children": [{"name": "Turret", "rotation": 90,
                      "components": [{"type": "TankCannonBody"}],
                      "children": [{"name": "Picture", "rotation": -90, "components": [{"type": "SpriteRenderer"}]},
                                   {"name": "firepoint", "position": [0.8, 0], "rotation": -90}]}]
    })");
    return engine::Template::FromJson(root, "Test/Tank");
}

struct TankFactoryTest : CombatFixture {
    std::shared_ptr<game::Tank> data = MakeTankData(120, 25);
    std::unique_ptr<game::TankFactory> factory;
    // The base set-up has to run before the factory is made. The definition already exists by
    // then, as it is initialised with the fixture object.
    void SetUp() override {
        CombatFixture::SetUp();
        factory = std::make_unique<game::TankFactory>(TankTemplate(), data);
    }
};

}  // namespace

TEST_F(TankFactoryTest, GivesIdsTagsOpponentsAndAPrivateCopy) {
    // An idle driver: a computer player would rescale the copy's health.
    game::ScopedDriver idle(game::GameType::Tanks, UnitControlType::Easy,
                            [](engine::GameObject& u) { return u.AddComponent<game::IdleControl>(); });
    // The counter holds the last id given out, not the next free one: starting from 4, the two
    // tanks get 5 and 6.
    manager->LastUnitID = 4;
    engine::GameObject* a = factory->CreateInstance(2, UnitControlType::Easy, nullptr);
    engine::GameObject* b = factory->CreateInstance(1, UnitControlType::Easy, nullptr);
    ASSERT_TRUE(a && b);
    auto* bodyA = a->GetComponent<game::TankBody>();
    auto* bodyB = b->GetComponent<game::TankBody>();
    EXPECT_EQ(bodyA->ID, 5);
    EXPECT_EQ(bodyB->ID, 6);
    EXPECT_EQ(manager->LastUnitID, 6);
    EXPECT_EQ(a->tag, "Team2");
    EXPECT_EQ(b->tag, "Team1");
    EXPECT_EQ(bodyA->TeamNumber, 2);
    // Opponents are the other team numbers out of 0, 1 and 2 in rising order, so team 2 gets {0,
    // 1} and team 1 gets {0, 2}.
    EXPECT_EQ(bodyA->OpponentTeamsNumbers, (std::vector<int>{0, 1}));
    EXPECT_EQ(bodyB->OpponentTeamsNumbers, (std::vector<int>{0, 2}));

    ASSERT_NE(bodyA->TankData, nullptr);
    EXPECT_NE(bodyA->TankData.get(), data.get());
    EXPECT_NE(bodyA->TankData, bodyB->TankData);
    Step();
    // The hit takes this tank's copy from 120 to 70. If the definition were shared, one damaged
    // tank would lower the health of the others built from it.
    bodyA->ReduceHP(50, 0);
    EXPECT_EQ(data->HP.Value, 120.0f) << "the collection's definition is untouched";
    EXPECT_EQ(bodyA->TankData->HP.Value, 70.0f);
}

TEST_F(TankFactoryTest, KeepsTheLastNamedDefinition) {
    auto other = MakeTankData(300, 5);
    factory->CreateInstance(1, UnitControlType::Easy, other);
    // A null definition means "use the one kept from before", so this tank gets the 300 health
    // named by the previous call.
    engine::GameObject* again = factory->CreateInstance(1, UnitControlType::Easy, nullptr);
    EXPECT_EQ(factory->GetUnitData(), other);
    EXPECT_EQ(again->GetComponent<game::TankBody>()->TankData->HP.Value, 300.0f);
    auto ship = std::shared_ptr<game::Unit>();
    // Setting an empty pointer must not clear the kept definition, or the next creation with a
    // null argument would have nothing to copy.
    factory->SetUnitData(ship);
    EXPECT_EQ(factory->GetUnitData(), other);
}

TEST_F(TankFactoryTest, AttachesTheDriverOfEachDifficultyAndLinksIt) {
    struct Case {
        UnitControlType type;
        const char* name;
    } cases[] = {{UnitControlType::PlayerInput, "TankPlayerInput"},
                 {UnitControlType::Easy, "TankEasyAI"},
                 {UnitControlType::Medium, "TankMediumAI"},
                 {UnitControlType::Hard, "TankHardAI"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(game::TankFactory::DriverName(c.type), c.name);
        // The kind is captured by value, so each registration marks its driver with the difficulty
        // it was made for. The registration ends with the loop pass.
        game::ScopedDriver scoped(game::GameType::Tanks, c.type, [k = c.type](engine::GameObject& unit) {
            return unit.AddComponent<MarkedDriver>(k);
        });
        engine::GameObject* unit = factory->CreateInstance(1, c.type, nullptr);
        auto* body = unit->GetComponent<game::TankBody>();
        auto* driver = dynamic_cast<MarkedDriver*>(body->Control.Get());
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->kind, c.type);
        // The link must run both ways: the body points to its driver and the driver back to that
        // body. The count below also rules out a second driver on the same unit.
        EXPECT_EQ(driver->GetUnitBody(), body);
        EXPECT_EQ(unit->GetComponents<game::ControlType>().size(), 1u);
    }
    // A value outside the table yields a null name, so callers have to check before using it as a
    // string.
    EXPECT_EQ(game::TankFactory::DriverName(static_cast<UnitControlType>(9)), nullptr);
}

TEST_F(TankFactoryTest, AUnitWithoutARegisteredDriverStillGetsOne) {
    // A null maker stands for a difficulty with no registration. The probe then asks under an
    // unknown name and must get an idle driver rather than null.
    game::ScopedDriver none(game::GameType::Tanks, UnitControlType::Hard, nullptr);
    game::ControlType* fallback = game::DriverRegistry::Attach(game::GameType::Tanks, UnitControlType::Hard,
                                                               "NoSuchDriver", *world.CreateObject("probe"));
    EXPECT_NE(dynamic_cast<game::IdleControl*>(fallback), nullptr);
    engine::GameObject* unit = factory->CreateInstance(2, UnitControlType::Hard, nullptr);
    auto* body = unit->GetComponent<game::TankBody>();
    ASSERT_TRUE(body->Control);
    EXPECT_EQ(body->Control->GetUnitBody(), body);
    Step();
    // Joining the team list is checked only after a step, whereas the driver link above is already
    // there when creation returns.
    EXPECT_EQ(teams[2].TeamList.size(), 1u) << "it takes part in the battle";
    EXPECT_EQ(body->Control->TeamNumber, 2);
}

TEST_F(TankFactoryTest, OutOfTableDifficultyAttachesNoDriver) {
    // Unlike a known difficulty with no registration, which falls back to some driver, a value
    // outside the table leaves the unit with no control component at all.
    engine::GameObject* unit = factory->CreateInstance(1, static_cast<UnitControlType>(7), nullptr);
    EXPECT_TRUE(unit->GetComponents<game::ControlType>().empty());
}

TEST_F(TankFactoryTest, PaintsInTheTeamColour) {
    // The colour has to be set before creation, since the factory paints the root and the turret
    // picture while building and no step follows.
    teams[2].TeamColor = {1, 0, 0, 1};
    engine::GameObject* unit = factory->CreateInstance(2, UnitControlType::Easy, nullptr);
    EXPECT_EQ(unit->GetComponent<engine::SpriteRenderer>()->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(unit->Find("Turret/Picture")->GetComponent<engine::SpriteRenderer>()->color,
              (engine::Color{1, 0, 0, 1}));
}

TEST_F(TankFactoryTest, StillTankHasNoBattlePartsAndLiesAtMinusFortyFive) {
    data->Scale = 300;
    engine::GameObject* holder = world.CreateObject("Card");
    engine::GameObject* still = factory->CreateStaticUnit(holder, nullptr);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->GetParent(), holder);
    // The step comes before the checks so that removed parts have had time to go and any part left
    // behind would have had its chance to register with a team.
    Step();
    EXPECT_EQ(still->GetComponent<game::UnitBody>(), nullptr);
    EXPECT_EQ(still->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_TRUE(teams[1].TeamList.empty()) << "never registers";
    EXPECT_EQ(still->transform.localScale, (engine::Vector2{300, 300}));
    EXPECT_EQ(still->transform.localRotation, -45.0f);
    // A display tank must leave the counter alone, otherwise showing cards would use up ids meant
    // for battle units.
    EXPECT_EQ(manager->LastUnitID, 0) << "no id taken";
}
