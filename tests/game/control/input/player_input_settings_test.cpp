/*
 * Checks how a list of control names sets the input scheme of two seats and the controller number
 * of gamepad seats. The settings are static and shared by the tests, so they are reset before use
 * and again by a guard at the end.
 */
#include "game/control/input/player_input_settings.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Resets in the destructor, so a failed ASSERT that leaves the test early still cleans up.
struct SeatsReset {
    ~SeatsReset() { PlayerInputSettings::Reset(); }
};

// Controllers are counted among gamepad seats only: with keyboard first, seat two gets controller
// 0. A seat without a name keeps its default.
TEST(PlayerInputSettings, ControlsChosenPerSeatWithControllersInSeatOrder) {
    struct Case {
        std::vector<std::string> names;
        InputScheme seat1, seat2;
        int pad1, pad2;  // -1: not a controller seat
    } cases[] = {
        {{}, InputScheme::KeyboardMouse, InputScheme::KeyboardArrows, -1, -1},
        {{"gamepad"}, InputScheme::Gamepad, InputScheme::KeyboardArrows, 0, -1},
        {{"keyboard", "gamepad"}, InputScheme::KeyboardMouse, InputScheme::Gamepad, -1, 0},
        {{"gamepad", "gamepad"}, InputScheme::Gamepad, InputScheme::Gamepad, 0, 1},
        {{"arrows", "touch"}, InputScheme::KeyboardArrows, InputScheme::Touch, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.empty() ? "default"
                                     : c.names.front() + (c.names.size() > 1 ? "," + c.names[1] : ""));
        SeatsReset reset;
        PlayerInputSettings::Reset();
        ASSERT_TRUE(PlayerInputSettings::UseControls(c.names));
        EXPECT_EQ(PlayerInputSettings::Seats[0], c.seat1);
        EXPECT_EQ(PlayerInputSettings::Seats[1], c.seat2);
        if (c.pad1 >= 0) EXPECT_EQ(PlayerInputSettings::GamepadOfSeat[0], c.pad1);
        if (c.pad2 >= 0) EXPECT_EQ(PlayerInputSettings::GamepadOfSeat[1], c.pad2);
    }
}

TEST(PlayerInputSettings, UnknownControlsChangeNothing) {
    SeatsReset reset;
    PlayerInputSettings::Reset();
    // A list is refused as a whole, for an unknown name or for more names than seats. Touch alone
    // is valid, so a partly applied third list would show in seat one.
    for (std::vector<std::string> names :
         {std::vector<std::string>{"keyboard", "joystick"}, std::vector<std::string>{"computer"},
          std::vector<std::string>{"touch", "touch", "touch"}}) {
        EXPECT_FALSE(PlayerInputSettings::UseControls(names));
        EXPECT_EQ(PlayerInputSettings::Seats[0], InputScheme::KeyboardMouse);
        EXPECT_EQ(PlayerInputSettings::Seats[1], InputScheme::KeyboardArrows);
    }
}

}  // namespace
}  // namespace game
