/*
 * Turns one finger's position into a stick deflection and moves the knob, and in Floating mode the
 * base, to match. A down claims the stick by storing its pointer id; drags and ups with another id
 * are ignored until that finger lifts or the stick is disabled. Both endings go through Rest, but
 * only a lift raises onReleased.
 */
#include "engine/ui/joystick.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

ENGINE_ENUM_NAMES(engine::Joystick::Mode, "Fixed", "Floating");
ENGINE_ENUM_NAMES(engine::Joystick::AxisOptions, "Both", "Horizontal", "Vertical");

namespace engine {

void Joystick::Follow(Vector2 screen) {
    RectTransform* base = background.Get();
    if (!base) base = gameObject()->GetComponent<RectTransform>();
    Vector2 local;
    // When the point cannot be mapped, the last deflection and knob position stay.
    if (!base || !base->ScreenToLocal(screen, local)) return;
    // Offset from the ring's centre (its pivot may sit anywhere).
    Rect r = base->rect();
    Vector2 offset = local - Vector2{r.x + r.width / 2, r.y + r.height / 2};
    float radius = r.width / 2 * HandleRange;
    // With a base 200 wide and HandleRange 1, a finger 50 to the right gives (0.5, 0); one 300 to
    // the right gives length 3, cut to 1 below. The unused axis is dropped before measuring, so
    // sideways movement counts neither toward the limit nor the dead zone.
    Vector2 v = radius > 0 ? offset / radius : Vector2{};
    if (axisOptions == AxisOptions::Horizontal) v.y = 0;
    if (axisOptions == AxisOptions::Vertical) v.x = 0;
    float m = v.Magnitude();
    if (m > 1.0f) v = v / m;
    input = m > DeadZone ? v : Vector2{};
    // The knob shows the finger even inside the dead zone.
    if (RectTransform* h = handle.Get()) h->anchoredPosition = v * radius;
}

void Joystick::Rest() {
    input = {};
    if (RectTransform* h = handle.Get()) h->anchoredPosition = {};
    if (mode == Mode::Floating)
        if (RectTransform* b = background.Get()) b->anchoredPosition = restingBase;
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (pointer != NoPointer) return;
    pointer = e.pointerId;
    if (mode == Mode::Floating)
        if (RectTransform* b = background.Get()) {
            // Must be saved before SetPosition moves the base, since Rest puts this value back.
            restingBase = b->anchoredPosition;
            // Screen-space canvases work in screen pixels; a world-space stick lands where seen.
            Canvas* c = b->GetCanvas();
            if (!c || c->IsScreenSpace())
                b->SetPosition(e.position);
            else if (e.camera)
                b->SetPosition(e.camera->ScreenToWorldPoint(e.position));
        }
    // Runs after the base has moved, so the offset is measured from its new centre.
    Follow(e.position);
    onPressed.Invoke();
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId == pointer) Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != pointer) return;
    // Cleared before the event, so listeners already see the stick as not held.
    pointer = NoPointer;
    Rest();
    onReleased.Invoke();
}

void Joystick::OnDisable() {
    // A hidden stick lets go without firing: nobody released it on purpose.
    if (pointer != NoPointer) {
        pointer = NoPointer;
        Rest();
    }
}

void Joystick::Describe(TypeDescriptor<Joystick>& d) {
    d.Field("mode", &Joystick::mode);
    d.Field("axisOptions", &Joystick::axisOptions);
    d.Field("DeadZone", &Joystick::DeadZone);
    d.Field("HandleRange", &Joystick::HandleRange);
    d.Field("background", &Joystick::background);
    d.Field("handle", &Joystick::handle);
}

REGISTER_COMPONENT(Joystick);

}  // namespace engine
