/*
 * Keeps a value within its limits and shows it by moving the anchors of the fill and the handle.
 * Pointer positions become a share from 0 to 1, then a value, and every setter ends in Set, which
 * updates the visuals before it raises the change event.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

ENGINE_ENUM_NAMES(engine::Slider::Direction, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");

namespace engine {

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Reversed limits work: from 10 to 0, a value of 2.5 gives
    // 0.75.
    if (maxValue == minValue) return 0.0f;
    return Mathf::Clamp01((current - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(v)); }

void Slider::Set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so a whole-number slider at 3 that is dragged to 3.4
    // raises nothing. The visuals are refreshed even then, since the limits may have changed.
    bool changed = v != current;
    current = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(current);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    // At n 0.25 a left-to-right fill spans anchors 0 to 0.25 and a reversed one 0.75 to 1; the
    // handle has both anchors at 0.25 or 0.75. Across the slide both parts span the whole parent.
    auto place = [&](RectTransform* r, bool isFill) {
        Vector2 lo{0, 0}, hi{1, 1};
        float& a = vertical ? lo.y : lo.x;
        float& b = vertical ? hi.y : hi.x;
        if (isFill) {
            if (reverse)
                a = 1 - n;
            else
                b = n;
        } else {
            a = b = reverse ? 1 - n : n;
        }
        r->anchorMin = lo;
        r->anchorMax = hi;
    };
    if (RectTransform* f = fillRect.Get()) place(f, true);
    if (RectTransform* h = handleRect.Get()) place(h, false);
}

void Slider::FollowPointer(PointerEventData& e) {
    if (!AcceptsPointer() || pressedBy != e.pointerId) return;
    // The anchors are fractions of the parent's rectangle, so the finger is measured in that same
    // rectangle.
    RectTransform* area = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
    if (!area) area = gameObject()->GetComponent<RectTransform>();
    Vector2 local;
    if (!area || !area->ScreenToLocal(e.position, local)) return;
    Rect r = area->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    // Subtracting r.x removes the pivot: in an area 200 wide with a centred pivot, local.x 50
    // gives 150/200, or 0.75.
    float n = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // Must come first: it records the pointer that FollowPointer checks.
    Selectable::OnPointerDown(e);
    FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) { FollowPointer(e); }

// Brings the starting value within the limits and places the visuals without raising the event.
void Slider::Awake() { Set(current, false); }

void Slider::Describe(TypeDescriptor<Slider>& d) {
    d.Base<Selectable>();
    d.Field("minValue", &Slider::minValue);
    d.Field("maxValue", &Slider::maxValue);
    d.Field("wholeNumbers", &Slider::wholeNumbers);
    d.Field("direction", &Slider::direction);
    // Bound to the raw member, so access through this field skips Set's clamping, visuals and
    // event.
    d.Field("value", &Slider::current);
    d.Field("fillRect", &Slider::fillRect);
    d.Field("handleRect", &Slider::handleRect);
}

REGISTER_COMPONENT(Slider);

}  // namespace engine
