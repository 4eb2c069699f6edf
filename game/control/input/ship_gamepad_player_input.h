#pragma once

#include "game/control/input/abstract_gamepad_player_input.h"
#include "game/control/input/ship_player_input.h"

namespace game {

/// A ship driven from a game controller; released, the touch fires the broadside.
class ShipGamepadPlayerInput : public AbstractGamepadPlayerInput<ShipPlayerInput> {
public:
    const char* TypeName() const override { return "ShipGamepadPlayerInput"; }
    static void Describe(engine::TypeDescriptor<ShipGamepadPlayerInput>& d);
};

}  // namespace game
