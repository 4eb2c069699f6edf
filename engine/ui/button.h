#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A push button: onPress when a pointer goes down on it, onRelease when that pointer lifts
/// (wherever), onClick when it lifts on the button again. Nothing while not interactable.
class Button : public Selectable {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    /// Clicks the button from code, as a tap would (only while interactable).
    void Click();

    const char* TypeName() const override { return "Button"; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    static void Describe(TypeDescriptor<Button>& d);
};

}  // namespace engine
