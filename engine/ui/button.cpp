/*
 * Adds press, release and click events on top of Selectable's pointer tracking.
 */
#include "engine/ui/button.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace engine {

void Button::Click() {
    if (AcceptsPointer()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& e) {
    // Read before the base call can change it, so a button already pressed raises no second
    // onPress.
    bool first = !IsPressed();
    Selectable::OnPointerDown(e);
    if (first) onPress.Invoke();
}

void Button::OnPointerUp(PointerEventData& e) {
    // Also read first; a pointer other than pressedBy raises no onRelease.
    bool mine = pressedBy == e.pointerId;
    Selectable::OnPointerUp(e);
    if (mine) onRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    if (AcceptsPointer()) onClick.Invoke();
}

void Button::Describe(TypeDescriptor<Button>& d) { d.Base<Selectable>(); }

REGISTER_COMPONENT(Button);

}  // namespace engine
