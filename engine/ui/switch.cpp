/*
 * Holds an on/off state and a knob position between 0 and 1 that follows it. SetIsOn changes the
 * state, recolours and notifies at once, while Update slides the knob over later frames. The
 * silent setter and enabling jump the knob straight to its end.
 */
#include "engine/ui/switch.h"

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Switch::Place() {
    if (RectTransform* h = handle.Get()) {
        RectTransform* track = h->parentRect();
        // Half the spare width, since the handle is anchored at the centre: a track of 60 and a
        // handle of 20 give offsets from -20 to 20.
        float travel = track ? (track->size().x - h->size().x) / 2 : 0.0f;
        h->anchorMin.x = h->anchorMax.x = 0.5f;
        h->anchoredPosition.x = -travel + 2 * travel * knob;
    }
    if (Graphic* g = background.Get()) g->color = isOn ? onColor : offColor;
}

void Switch::SetIsOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    Place();
    onValueChanged.Invoke(isOn);
}

void Switch::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    knob = value ? 1.0f : 0.0f;
    Place();
}

void Switch::OnPointerClick(PointerEventData&) {
    if (AcceptsPointer()) SetIsOn(!isOn);
}

void Switch::OnEnable() {
    Selectable::OnEnable();
    knob = isOn ? 1.0f : 0.0f;
    Place();
}

void Switch::Update() {
    float target = isOn ? 1.0f : 0.0f;
    if (knob == target) return;
    // A slide time of zero or less finishes in one step; with 0.12 seconds, a frame of 0.03 moves
    // the knob by 0.25.
    float step = slideSeconds > 0 ? Time::unscaledDeltaTime / slideSeconds : 1.0f;
    knob = Mathf::MoveTowards(knob, target, step);
    Place();
}

void Switch::Describe(TypeDescriptor<Switch>& d) {
    d.Base<Selectable>();
    d.Field("isOn", &Switch::isOn);
    d.Field("handle", &Switch::handle);
    d.Field("background", &Switch::background);
    d.Field("onColor", &Switch::onColor);
    d.Field("offColor", &Switch::offColor);
    d.Field("slideSeconds", &Switch::slideSeconds);
}

REGISTER_COMPONENT(Switch);

}  // namespace engine
