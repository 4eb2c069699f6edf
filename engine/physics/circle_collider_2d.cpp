#include "engine/physics/circle_collider_2d.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace engine {

REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Describe(TypeDescriptor<CircleCollider2D>& d) {
    d.Base<Collider2D>();
    d.Field("radius", &CircleCollider2D::radiusValue);
}

void CircleCollider2D::SetRadius(float value) {
    if (radiusValue == value) return;
    radiusValue = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const {
    // A circle stays a circle: it takes the larger of the two scaled axes.
    float scale = std::max(frame.axisX.Magnitude(), frame.axisY.Magnitude());
    sink.AddCircle(frame.Apply(offset()), radiusValue * scale);
}

}  // namespace engine
