#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_handler.h"

namespace game {

/// A hold-to-act on-screen button: while a pointer is down on it, onPointerUp fires once per
/// frame (so a held fire button keeps firing, and a tap fires on the frames between press and
/// release).
class ButtonTrigger : public engine::PointerHandler {
public:
    /// A pointer is down on it.
    bool Clicked = false;
    /// Fired every frame while held.
    engine::Event<> onPointerUp;

    void OnPointerDown(engine::PointerEventData& e) override { Clicked = true; }
    void OnPointerUp(engine::PointerEventData& e) override { Clicked = false; }
    void Update() override;
    void OnDisable() override { Clicked = false; }

    const char* TypeName() const override { return "ButtonTrigger"; }
    static void Describe(engine::TypeDescriptor<ButtonTrigger>& d);
};

}  // namespace game
