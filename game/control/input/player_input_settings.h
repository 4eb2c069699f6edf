#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/runtime/game_type.h"
#include "game/runtime/unit_control_type.h"

namespace engine {
class GameObject;
}

namespace game {

class ControlType;

/// How a human player drives.
enum class InputScheme : int32_t {
    /// The two on-screen sticks of the player's view.
    Touch = 0,
    /// The keyboard with player 1's keys and the mouse.
    KeyboardMouse = 1,
    /// The keyboard with player 2's keys (sharing the keyboard with player 1).
    KeyboardArrows = 2,
    /// A game controller.
    Gamepad = 3,
    /// A computer player in the human's seat (headless simulations); it still counts as the human.
    Computer = 4,
};

/// Which driver each human player's units get. The player drivers register with the driver
/// registry for UnitControlType::PlayerInput; each unit made for a human takes the lowest seat
/// whose driver is gone (player 1's units are made first, and a respawn takes the seat back).
/// The desktop default: player 1 keyboard and mouse, player 2 the arrow keys.
class PlayerInputSettings {
public:
    /// The scheme of player 1 and of player 2.
    static InputScheme Seats[2];
    /// The game controller of each seat, for the Gamepad scheme.
    static int GamepadOfSeat[2];
    /// The skill of a computer player in a seat.
    static UnitControlType ComputerSkill;
    /// A computer player in a seat leaves the view in its touch form (sticks and bars shown).
    static bool ComputerShowsSticks;

    /// Both players on the on-screen sticks (phones, or a touch screen).
    static void UseTouch();
    /// The desktop default.
    static void UseKeyboard();
    /// Player 1 is driven by the computer.
    static void UseComputerForPlayer1();
    /// Both seats driven by the computer, their views in the touch form: a battle picture shows
    /// both sides fighting with the interface a phone player sees.
    static void UseComputerWithTouchViews();
    static void Reset() { UseKeyboard(); }
    /// The players' own choice, one scheme name per seat from player 1 on; game controllers go to
    /// the seats that ask for one, in seat order. False, and nothing changed, on an unknown name.
    static bool UseControls(const std::vector<std::string>& names);

    /// The seat the next human unit takes.
    static int NextFreeSeat();
    /// Attaches the driver of the next free seat to a human player's unit of this kind; none for a
    /// kind without player drivers.
    static ControlType* AttachDriver(GameType kind, engine::GameObject& unit);
    /// Scheme names for the command line: "touch", "keyboard", "arrows", "gamepad", "computer".
    static bool ParseScheme(const char* name, InputScheme& out);
};

}  // namespace game
