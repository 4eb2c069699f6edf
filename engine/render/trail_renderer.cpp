/*
 * Keeps a trail's points current and works out its width and colour along the way. Enabling
 * empties the points and joins the registry; each LateUpdate then drops expired points before it
 * may append the object's position, so the vector stays ordered oldest first.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/render/render_registry.h"
#include "engine/scene/game_object.h"

namespace engine {

float TrailRenderer::WidthAt(float f) const {
    // Fractions past 1 hold the end width; from 0.2 to 0, a fraction of 0.25 gives 0.15.
    return startWidth + (endWidth - startWidth) * Mathf::Clamp01(f);
}

Color TrailRenderer::ColorAt(float f) const {
    f = Mathf::Clamp01(f);
    return {startColor.r + (endColor.r - startColor.r) * f, startColor.g + (endColor.g - startColor.g) * f,
            startColor.b + (endColor.b - startColor.b) * f, startColor.a + (endColor.a - startColor.a) * f};
}

void TrailRenderer::OnEnable() {
    // A re-enabled (pooled) object starts a new trail instead of streaking from where it was.
    points.clear();
    RenderRegistry<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable() { RenderRegistry<TrailRenderer>::Remove(this); }
TrailRenderer::~TrailRenderer() { RenderRegistry<TrailRenderer>::Remove(this); }

void TrailRenderer::LateUpdate() {
    double now = Time::time;
    // Runs before the emitting check, so a trail that has stopped emitting still shrinks away.
    points.erase(
        std::remove_if(points.begin(), points.end(), [&](const Point& p) { return now - p.born > time; }),
        points.end());
    if (!emitting) return;
    Vector2 here = transform().GetPosition();
    // Distance counts from the last stored point, not the last frame, so slow movement adds up: at
    // 0.04 a frame with 0.1 spacing, the third frame adds a point. The empty test must come first,
    // because back() needs an element.
    if (points.empty() || Vector2::Distance(points.back().position, here) >= minVertexDistance)
        points.push_back({here, now});
}

void TrailRenderer::Describe(TypeDescriptor<TrailRenderer>& d) {
    d.Field("time", &TrailRenderer::time);
    d.Field("startWidth", &TrailRenderer::startWidth);
    d.Field("endWidth", &TrailRenderer::endWidth);
    d.Field("startColor", &TrailRenderer::startColor);
    d.Field("endColor", &TrailRenderer::endColor);
    d.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    d.Field("emitting", &TrailRenderer::emitting);
    d.Field("sortingOrder", &TrailRenderer::sortingOrder);
}

REGISTER_COMPONENT(TrailRenderer);

}  // namespace engine
