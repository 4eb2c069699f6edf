/*
 * Keeps a control's pressed pointer and shows its state as a tint on the target graphic. The
 * pointer and lifecycle callbacks change the state and then recompute the tint from scratch.
 */
#include "engine/ui/selectable.h"

#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

bool Selectable::AcceptsPointer() const { return IsActiveAndEnabled() && IsInteractable(); }

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    // Not interactable wins over pressed, so a control blocked in mid-press looks disabled at
    // once.
    if (!IsInteractable())
        g->tint = disabledColor;
    else if (IsPressed())
        g->tint = pressedColor;
    else
        g->tint = normalColor;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    // The first finger owns the press; a second one neither replaces it nor ends it when lifted.
    if (pressedBy == NoPointer) pressedBy = e.pointerId;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (pressedBy == e.pointerId) pressedBy = NoPointer;
    ApplyTint();
}

// The state can change without a pointer (a group fading out makes it non-interactable).
void Selectable::LateUpdate() { ApplyTint(); }
void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    pressedBy = NoPointer;
    // Sets the normal colour directly, because ApplyTint would pick disabledColor for a control
    // that is also not interactable.
    if (Graphic* g = Target()) g->tint = normalColor;
}

void Selectable::Describe(TypeDescriptor<Selectable>& d) {
    d.Field("interactable", &Selectable::interactable);
    d.Field("targetGraphic", &Selectable::targetGraphic);
    d.Field("normalColor", &Selectable::normalColor);
    d.Field("pressedColor", &Selectable::pressedColor);
    d.Field("disabledColor", &Selectable::disabledColor);
}

}  // namespace engine
