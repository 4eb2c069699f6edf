#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

/// A simple polygon (convex or not) given by its outline in the object's axes. A concave or
/// many-cornered outline is split into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    static void Describe(TypeDescriptor<PolygonCollider2D>& d);
    const char* TypeName() const override { return "PolygonCollider2D"; }

    const std::vector<Vector2>& points() const { return pointsValue; }
    void SetPoints(std::vector<Vector2> value);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const override;

private:
    std::vector<Vector2> pointsValue;
};

/// Splits a simple polygon into convex pieces of at most 8 corners (ear clipping for concave
/// outlines); degenerate outlines give nothing. Exposed for tests.
std::vector<std::vector<Vector2>> DecomposePolygon(std::vector<Vector2> outline);

}  // namespace engine
