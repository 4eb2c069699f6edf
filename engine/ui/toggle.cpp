/*
 * Flips check boxes and keeps grouped ones exclusive. Clicks and both public setters end in Set,
 * which joins the current group, applies the group's rule, updates the check mark and then raises
 * events. A group holds raw pointers to its toggles, so each toggle must take itself out before it
 * goes away.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphic.h"

namespace engine {

// Answers the first match in joining order; a toggle that is on but inactive or disabled is passed
// over.
Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles)
        if (t->isOn && t->IsActiveAndEnabled()) return t;
    return nullptr;
}

void ToggleGroup::Describe(TypeDescriptor<ToggleGroup>& d) {
    d.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

// Cheap to repeat: it returns at once while the membership is current, and otherwise leaves the
// old group before entering the new one, so a toggle is listed once.
void Toggle::Join() {
    ToggleGroup* g = group.Get();
    if (g == joined && joinedRef) return;
    Leave();
    if (!g) return;
    g->toggles.push_back(this);
    joined = g;
    joinedRef = g;
}

void Toggle::Leave() {
    if (ToggleGroup* g = joinedRef.Get())
        g->toggles.erase(std::remove(g->toggles.begin(), g->toggles.end(), this), g->toggles.end());
    joined = nullptr;
    joinedRef.Reset();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

void Toggle::Set(bool value, bool notify) {
    // Picks up a group assigned since the toggle was enabled, so the rules below use the right
    // set.
    Join();
    ToggleGroup* g = joinedRef.Get();
    if (!value && g && !g->allowSwitchOff && isOn) {
        // The last choice of a set stays on unless another takes over.
        bool anotherOn = false;
        for (Toggle* t : g->toggles)
            if (t != this && t->isOn) anotherOn = true;
        if (!anotherOn) return;
    }
    if (isOn == value) return ShowGraphic();
    isOn = value;
    ShowGraphic();
    // Loops over a copy because a listener may make toggles join or leave, which changes the
    // group's own list. The others report false before this toggle reports true.
    if (value && g)
        for (Toggle* t : std::vector<Toggle*>(g->toggles))
            if (t != this && t->isOn) {
                t->isOn = false;
                t->ShowGraphic();
                if (notify) t->onValueChanged.Invoke(false);
            }
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::OnPointerClick(PointerEventData&) {
    if (AcceptsPointer()) SetIsOn(!isOn);
}

void Toggle::Awake() { ShowGraphic(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Join();
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    Leave();
}

// Leave may run several times on the way out; after the first, joinedRef is empty and nothing
// happens.
void Toggle::OnDestroy() { Leave(); }
Toggle::~Toggle() { Leave(); }

void Toggle::Describe(TypeDescriptor<Toggle>& d) {
    d.Base<Selectable>();
    d.Field("isOn", &Toggle::isOn);
    d.Field("graphic", &Toggle::graphic);
    d.Field("group", &Toggle::group);
}

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

}  // namespace engine
