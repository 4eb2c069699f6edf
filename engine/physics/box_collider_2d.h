#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A rectangle centred on the offset, in the object's axes (scaled by its lossy scale).
class BoxCollider2D : public Collider2D {
public:
    static void Describe(TypeDescriptor<BoxCollider2D>& d);
    const char* TypeName() const override { return "BoxCollider2D"; }

    /// Width and height in the object's units.
    Vector2 size() const { return sizeValue; }
    void SetSize(Vector2 value);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const override;

private:
    Vector2 sizeValue{1, 1};
};

}  // namespace engine
