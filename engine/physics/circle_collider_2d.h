#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A circle around the offset; the radius grows with the larger axis of the lossy scale.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(TypeDescriptor<CircleCollider2D>& d);
    const char* TypeName() const override { return "CircleCollider2D"; }

    float radius() const { return radiusValue; }
    void SetRadius(float value);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const override;

private:
    float radiusValue = 0.5f;
};

}  // namespace engine
