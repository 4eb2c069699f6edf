#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class RectTransform;
class Selectable;
}  // namespace engine

namespace game {

/// Scrolls a row of cards sideways inside its own rectangle: the mouse wheel over it, a finger or
/// the mouse dragging it, and the keyboard or controller focus, which the row follows so the
/// focused card is always in sight. The content hangs from the left edge and never scrolls past
/// either end.
class CardsScrollView : public engine::PointerHandler {
public:
    /// The row's content (pivot and anchors at the left edge); its width is the row's length.
    engine::Ref<engine::RectTransform> content;
    /// Canvas units per notch of the mouse wheel.
    float wheelStep = 160.0f;
    /// Canvas units kept between a focused card and the edge.
    float focusMargin = 20.0f;

    /// How far the content is moved left, in canvas units (0: the row's start in sight).
    float Offset() const { return offset; }
    /// Scrolls by a distance in canvas units (positive shows cards further right), within the ends.
    void ScrollBy(float distance);
    /// Scrolls just far enough that the child of the content holding o is in sight.
    void ShowChild(const engine::GameObject* o);

    bool TakesDragsFromChildren() const override { return true; }
    void OnDrag(engine::PointerEventData& e) override;
    void LateUpdate() override;
    const char* TypeName() const override { return "CardsScrollView"; }
    static void Describe(engine::TypeDescriptor<CardsScrollView>& d);

private:
    void Apply();
    float offset = 0.0f;
    engine::Ref<engine::Selectable> followed;
};

}  // namespace game
