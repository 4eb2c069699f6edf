/*
 * Supplies a rectangle's four corners to the base collider, which turns them into a Box2D polygon
 * fixture.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(TypeDescriptor<BoxCollider2D>& d) {
    d.Base<Collider2D>();
    d.Field("size", &BoxCollider2D::sizeValue);
}

void BoxCollider2D::SetSize(Vector2 value) {
    if (sizeValue == value) return;
    sizeValue = value;
    // Without a body this does nothing; attaching later builds from the new size.
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const {
    Vector2 h = sizeValue * 0.5f;
    Vector2 o = offset();
    Vector2 corners[4] = {frame.Apply(o + Vector2{-h.x, -h.y}), frame.Apply(o + Vector2{h.x, -h.y}),
                          frame.Apply(o + Vector2{h.x, h.y}), frame.Apply(o + Vector2{-h.x, h.y})};
    // A zero width or height makes corners coincide, so the sink drops the piece and no fixture is
    // made.
    sink.AddPolygon(corners, 4);
}

}  // namespace engine
