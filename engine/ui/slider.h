#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

/// A value between a minimum and a maximum, shown by a fill rectangle and a handle; dragging
/// sets it while interactable (health bars are sliders that are not).
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    /// Its right (or top) anchor follows the value.
    Ref<RectTransform> fillRect;
    /// Its anchors sit at the value.
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return current; }
    /// Sets the value (clamped, rounded for whole numbers), raising onValueChanged on change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    const char* TypeName() const override { return "Slider"; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void Awake() override;
    static void Describe(TypeDescriptor<Slider>& d);

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(PointerEventData& e);
    float current = 0.0f;
};

}  // namespace engine
