#pragma once

#include "game/control/input/abstract_gamepad_player_input.h"
#include "game/control/input/soldier_player_input.h"

namespace game {

/// A soldier driven from a game controller: the left stick walks like the move stick, the right
/// stick turns like the shoot stick; released, the touch fires.
class SoldierGamepadPlayerInput : public AbstractGamepadPlayerInput<SoldierPlayerInput> {
public:
    const char* TypeName() const override { return "SoldierGamepadPlayerInput"; }
    static void Describe(engine::TypeDescriptor<SoldierGamepadPlayerInput>& d);
};

}  // namespace game
