#pragma once

#include "game/control/input/abstract_gamepad_player_input.h"
#include "game/control/input/tank_player_input.h"

namespace game {

/// A tank driven from a game controller; released, the touch fires the tank.
class TankGamepadPlayerInput : public AbstractGamepadPlayerInput<TankPlayerInput> {
public:
    const char* TypeName() const override { return "TankGamepadPlayerInput"; }
    static void Describe(engine::TypeDescriptor<TankGamepadPlayerInput>& d);
};

}  // namespace game
