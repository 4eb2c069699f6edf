/*
 * Checks that the scheme stored for the first seat decides which driver component a ship receives.
 * For each scheme a new world is made, the seat is set, the driver is attached and its type name
 * compared. Mouse and arrow keys share one driver class, so a flag inside it tells them apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/control/control_type.h"
#include "game/control/input/player_input_settings.h"
#include "game/control/input/player_seat.h"
#include "game/control/input/ship_pc_player_input.h"

namespace {

TEST(ShipSeats, EachSchemeGivesAShipItsOwnDriver) {
    struct Case {
        game::InputScheme scheme;
        const char* driver;
        bool arrows;
    } cases[] = {
        {game::InputScheme::Touch, "ShipPlayerInput", false},
        {game::InputScheme::KeyboardMouse, "ShipPcPlayerInput", false},
        {game::InputScheme::KeyboardArrows, "ShipPcPlayerInput", true},
        {game::InputScheme::Gamepad, "ShipGamepadPlayerInput", false},
        {game::InputScheme::Computer, "ShipEasyAI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        engine::Engine world;
        // The reset has to come before the seat is set, or it would overwrite the scheme under
        // test.
        game::PlayerInputSettings::Reset();
        game::PlayerInputSettings::Seats[0] = c.scheme;
        engine::GameObject* unit = world.CreateObject("Ship");
        game::ControlType* driver = game::PlayerInputSettings::AttachDriver(game::GameType::Ships, *unit);
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(std::string(driver->TypeName()), c.driver);
        // Both sides are truth values, so this demands a PlayerSeat for the computer scheme and
        // its absence for the other four.
        EXPECT_EQ(unit->GetComponent<game::PlayerSeat>() != nullptr, c.scheme == game::InputScheme::Computer);
        // The cast gives null for the other drivers, which skips the check of the mouse flag.
        if (auto* keys = dynamic_cast<game::ShipPcPlayerInput*>(driver))
            EXPECT_EQ(keys->keys.useMouse, !c.arrows);
        world.Destroy(unit);
        world.RunFrames(1);
    }
    // The seats are static, so they are put back for whatever test runs next.
    game::PlayerInputSettings::Reset();
}

}  // namespace
