/*
 * Registers the controller-driven ship component and describes it through its gamepad base, with
 * no fields of its own.
 */
#include "game/control/input/ship_gamepad_player_input.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace game {

void ShipGamepadPlayerInput::Describe(engine::TypeDescriptor<ShipGamepadPlayerInput>& d) {
    d.Base<AbstractGamepadPlayerInput<ShipPlayerInput>>();
}
REGISTER_COMPONENT(ShipGamepadPlayerInput);

}  // namespace game
