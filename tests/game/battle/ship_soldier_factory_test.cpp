#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/resources/sprite.h"
#include "engine/scene/engine.h"
#include "game/battle/ship_factory.h"
#include "game/battle/ship_team.h"
#include "game/battle/soldier_factory.h"
#include "game/control/driver_registry.h"
#include "game/control/idle_control.h"

using game::UnitControlType;

TEST(ShipAndSoldierFactories, EveryComputerUnitIsTheEasyOne) {
    for (UnitControlType t : {UnitControlType::Easy, UnitControlType::Medium, UnitControlType::Hard}) {
        EXPECT_STREQ(game::ShipFactory::DriverName(t), "ShipEasyAI");
        EXPECT_STREQ(game::SoldierFactory::DriverName(t), "SoldierEasyAI");
    }
    EXPECT_STREQ(game::ShipFactory::DriverName(UnitControlType::PlayerInput), "ShipPlayerInput");
    EXPECT_STREQ(game::SoldierFactory::DriverName(UnitControlType::PlayerInput), "SoldierPlayerInput");

    engine::Engine world;
    std::vector<UnitControlType> asked;
    // Only the easy level is replaced and each call is noted, so a request for Hard that ends up
    // here proves the fallback.
    game::ScopedDriver easy(game::GameType::Ships, UnitControlType::Easy, [&](engine::GameObject& u) {
        asked.push_back(UnitControlType::Easy);
        return u.AddComponent<game::IdleControl>();
    });
    EXPECT_NE(game::ShipFactory::SetControlCore(world.CreateObject("ship"), UnitControlType::Hard), nullptr);
    EXPECT_EQ(asked, (std::vector<UnitControlType>{UnitControlType::Easy}));
    // A value outside the known levels yields null and does not fall back to the easy driver.
    EXPECT_EQ(game::ShipFactory::SetControlCore(world.CreateObject("ship"), static_cast<UnitControlType>(5)),
              nullptr);
}

TEST(ShipAndSoldierFactories, SailsFollowTheMastsAndASmallMiddleSailHasNoNest) {
    engine::Engine world;
    engine::GameObject* ship = world.CreateObject("Ship");
    for (int n = 1; n <= 3; ++n) {
        auto* sail = world.CreateObject("sail" + std::to_string(n), ship);
        sail->AddComponent<engine::SpriteRenderer>();
        // Only the middle mast gets a nest, as it is the one that will carry the small sail.
        if (n == 2) world.CreateObject("nest", sail);
    }
    game::ShipTeam team;
    team.Flags.fullHP = std::make_shared<engine::Sprite>();
    team.Flags.fullHP->SetPath("Sprites/Sails/large_blue");
    team.smallFlags.fullHP = std::make_shared<engine::Sprite>();
    team.smallFlags.fullHP->SetPath("Sprites/Sails/small_blue");
    // The list follows the masts by position: sail1 is large, sail2 small, and sail3 has none and
    // is switched off.
    game::ShipFactory::SetupSails(ship, {game::SailType::Large, game::SailType::Small, game::SailType::None},
                                  &team);
    // Gives the removal of the nest a frame to take effect before Find looks for it.
    world.RunFrames(1);
    EXPECT_EQ(ship->Find("sail1")->GetComponent<engine::SpriteRenderer>()->sprite.path,
              "Sprites/Sails/large_blue");
    EXPECT_EQ(ship->Find("sail2")->GetComponent<engine::SpriteRenderer>()->sprite.path,
              "Sprites/Sails/small_blue");
    EXPECT_FALSE(ship->Find("sail3")->IsActiveSelf());
    EXPECT_EQ(ship->Find("sail2/nest"), nullptr);
}
