#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Graphic;

/// Base of pressable controls: interactable, and tinting a target graphic by its state.
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    /// The graphic tinted by the state (the object's own graphic when unset).
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Interactable itself and under groups that are.
    bool IsInteractable() const;
    bool IsPressed() const { return pressedBy != NoPointer; }
    bool AcceptsPointer() const override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(TypeDescriptor<Selectable>& d);

protected:
    static constexpr int NoPointer = -1000;
    void ApplyTint();
    Graphic* Target() const;
    int pressedBy = NoPointer;
};

}  // namespace engine
