#pragma once

#include <string>

#include "game/battle/game_type.h"
#include "game/control/input/player_input_settings.h"

namespace game {

/// The controls of one seat in the current language, for the first-battle hint and the pause
/// menu's controls panel: the keys, mouse, controller or touch sticks the seat is set to, worded
/// for the unit kind (soldiers walk, tanks and ships drive).
class ControlsText {
public:
    /// The lines for a seat's scheme; empty for a computer player.
    static std::string ForScheme(InputScheme scheme, GameType kind);
    /// The lines of seat 0 or 1 as it is set now, headed by "Player 1" or "Player 2" when two
    /// players share the screen.
    static std::string ForSeat(int seat, GameType kind, bool twoPlayers);
};

}  // namespace game
