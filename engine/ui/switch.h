#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class RectTransform;

/// An on/off switch: a tap flips it; its knob slides to the right when on and its background
/// takes the on or off colour. The slide runs in real time, so it works while the game is paused.
class Switch : public Selectable {
public:
    bool isOn = false;
    /// The knob, centred in the switch and slid sideways within it.
    Ref<RectTransform> handle;
    Ref<Graphic> background;
    Color onColor{0.30f, 0.75f, 0.35f, 1.0f};
    Color offColor{0.55f, 0.55f, 0.55f, 1.0f};
    /// Seconds the knob takes to slide across.
    float slideSeconds = 0.12f;
    Event<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    /// 0 with the knob fully left (off), 1 fully right (on).
    float KnobPosition() const { return knob; }

    const char* TypeName() const override { return "Switch"; }
    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void Update() override;
    static void Describe(TypeDescriptor<Switch>& d);

private:
    void Place();
    float knob = 0.0f;
};

}  // namespace engine
