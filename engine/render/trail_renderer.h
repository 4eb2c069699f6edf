#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {

/// A fading ribbon behind a moving object (shell tracers, ship wakes). It keeps the object's
/// recent positions for `time` seconds of game time and narrows and fades from head to tail.
class TrailRenderer : public Component {
public:
    struct Point {
        Vector2 position;
        double born = 0.0;  // game time
    };

    // Room for a half-second trail at one point a step, made with the object so that a pooled
    // copy's first flight does not allocate.
    TrailRenderer() { points.reserve(32); }

    /// Seconds a point stays in the trail.
    float time = 0.5f;
    /// Width in world units at the head and at the tail.
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    /// A new point is added once the object has moved this far (world units).
    float minVertexDistance = 0.1f;
    /// When false the trail adds no points but lets the old ones age away.
    bool emitting = true;
    int sortingOrder = 0;

    /// Forgets every point (a pooled projectile clears its trail when reused).
    void Clear() { points.clear(); }
    /// The points from oldest to newest, the live head last.
    const std::vector<Point>& Points() const { return points; }
    /// Width and colour at a point's age fraction (0 head, 1 tail).
    float WidthAt(float ageFraction) const;
    Color ColorAt(float ageFraction) const;

    const char* TypeName() const override { return "TrailRenderer"; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    ~TrailRenderer() override;
    static void Describe(TypeDescriptor<TrailRenderer>& d);

private:
    std::vector<Point> points;
};

}  // namespace engine
