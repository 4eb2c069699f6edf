/*
 * Update polls the flag that the pointer handlers set and clear, and fires the event on each frame
 * that finds it set.
 */
#include "game/battle/button_trigger.h"

#include "engine/reflect/component_registry.h"

namespace game {

void ButtonTrigger::Describe(engine::TypeDescriptor<ButtonTrigger>&) {}
REGISTER_COMPONENT(ButtonTrigger);

void ButtonTrigger::Update() {
    if (Clicked) onPointerUp.Invoke();
}

}  // namespace game
