/*
 * Combines an element's own colour with the fade of the canvas groups above it, finds its
 * rectangle, and registers the authored fields.
 */
#include "engine/ui/graphic.h"

#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Color Graphic::DrawColor() const {
    Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    // Multiplied in, so a group alpha of 0.5 turns 0.8 into 0.4.
    c.a *= CanvasGroup::AlphaAt(gameObject());
    return c;
}

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

void Graphic::Describe(TypeDescriptor<Graphic>& d) {
    d.Field("color", &Graphic::color);
    d.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
