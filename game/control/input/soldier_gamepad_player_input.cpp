/*
 * Registers the controller-driven soldier component and describes it through its gamepad base,
 * with no fields of its own.
 */
#include "game/control/input/soldier_gamepad_player_input.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace game {

void SoldierGamepadPlayerInput::Describe(engine::TypeDescriptor<SoldierGamepadPlayerInput>& d) {
    d.Base<AbstractGamepadPlayerInput<SoldierPlayerInput>>();
}
REGISTER_COMPONENT(SoldierGamepadPlayerInput);

}  // namespace game
