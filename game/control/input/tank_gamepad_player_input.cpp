/*
 * Registers the controller-driven tank component and describes it through its gamepad base, with
 * no fields of its own.
 */
#include "game/control/input/tank_gamepad_player_input.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace game {

void TankGamepadPlayerInput::Describe(engine::TypeDescriptor<TankGamepadPlayerInput>& d) {
    d.Base<AbstractGamepadPlayerInput<TankPlayerInput>>();
}
REGISTER_COMPONENT(TankGamepadPlayerInput);

}  // namespace game
