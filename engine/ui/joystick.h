#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

/// An on-screen stick. One finger at a time drives it (other fingers on it are ignored); its
/// deflection is the finger's offset from the base's centre over the base's radius, at most 1
/// long, and (0, 0) while untouched or at or below the dead zone. A Floating stick moves its
/// base to where the finger lands inside the stick's area.
class Joystick : public PointerHandler {
public:
    enum class Mode { Fixed, Floating };
    enum class AxisOptions { Both, Horizontal, Vertical };

    Mode mode = Mode::Fixed;
    AxisOptions axisOptions = AxisOptions::Both;
    /// Deflection lengths at or below this read as no deflection.
    float DeadZone = 0.0f;
    /// How far the knob travels, in base radii.
    float HandleRange = 1.0f;
    /// The ring (its half-width is the radius) and the knob inside it.
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    /// Raised when a finger lands on the stick, after its first deflection is taken in.
    Event<> onPressed;
    /// Raised when that finger lifts, after the deflection is back to (0, 0).
    Event<> onReleased;

    Vector2 Direction() const { return input; }
    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }
    bool IsHeld() const { return pointer != NoPointer; }

    const char* TypeName() const override { return "Joystick"; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;
    static void Describe(TypeDescriptor<Joystick>& d);

private:
    static constexpr int NoPointer = -1000;
    void Follow(Vector2 screen);
    void Rest();
    Vector2 input;
    int pointer = NoPointer;
    Vector2 restingBase;
};

}  // namespace engine
