/*
 * Converts points between world units, viewport fractions and screen pixels, and picks which live
 * cameras to draw or hit. The conversions rest on pixelRect, which clamps the viewport to the
 * screen, and on aspect, which follows that rectangle unless an override is set. Screen points go
 * through viewport fractions, so both directions share one set of rotation and half-height maths.
 * OnEnable and OnDisable keep the shared RenderRegistry current for the static lookups.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/render/rect_codec.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

ENGINE_ENUM_NAMES(engine::Camera::ClearFlags, "SolidColor", "Nothing");

namespace engine {

// Accepts either an array of exactly four numbers or an object with some of the four keys. Keys
// the object leaves out keep the value already in out, so a lone width of 0.5 on the default
// viewport gives 0, 0, 0.5, 1.
void Codec<Rect>::Read(const Json& v, Rect& out, ReadContext& ctx) {
    if (v.is_array() && v.size() == 4) {
        for (auto& e : v)
            if (!e.is_number()) return ctx.Fail("expected [x, y, width, height]");
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
        return;
    }
    if (v.is_object()) {
        // Works on a copy so that a bad value halfway through leaves out untouched.
        Rect r = out;
        auto take = [&](const char* key, float& f) {
            if (!v.contains(key)) return true;
            if (!v[key].is_number()) return false;
            f = v[key].get<float>();
            return true;
        };
        if (take("x", r.x) && take("y", r.y) && take("width", r.width) && take("height", r.height)) {
            out = r;
            return;
        }
    }
    ctx.Fail("expected [x, y, width, height]");
}

float Camera::aspect() const {
    if (aspectOverride > 0) return aspectOverride;
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Rect Camera::pixelRect() const {
    float w = float(Screen::width), h = float(Screen::height);
    // Clamps the two edges rather than the size, so a viewport hanging off the screen loses only
    // the part outside: x -0.25 with width 0.75 runs from 0 to 0.5, half the screen.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::PixelsPerUnit() const {
    Rect p = pixelRect();
    return orthographicSize > 0 ? p.height / (2.0f * orthographicSize) : 1.0f;
}

Vector2 Camera::ViewportToWorldPoint(Vector2 vp) const {
    Vector2 local{(vp.x - 0.5f) * 2.0f * orthographicSize * aspect(),
                  (vp.y - 0.5f) * 2.0f * orthographicSize};
    return transform().GetPosition() + local.Rotated(transform().GetRotation());
}

Vector2 Camera::WorldToViewportPoint(Vector2 world) const {
    // Undoes the camera's placement in the reverse order of ViewportToWorldPoint: subtract the
    // position first, then turn back.
    Vector2 local = (world - transform().GetPosition()).Rotated(-transform().GetRotation());
    float halfW = orthographicSize * aspect(), halfH = orthographicSize;
    // A view with no extent would divide by zero, so each point maps to the centre.
    if (halfW <= 0 || halfH <= 0) return {0.5f, 0.5f};
    return {0.5f + local.x / (2.0f * halfW), 0.5f + local.y / (2.0f * halfH)};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 s) const {
    Rect p = pixelRect();
    if (p.width <= 0 || p.height <= 0) return transform().GetPosition();
    return ViewportToWorldPoint({(s.x - p.x) / p.width, (s.y - p.y) / p.height});
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
    Rect p = pixelRect();
    Vector2 vp = WorldToViewportPoint(world);
    return {p.x + vp.x * p.width, p.y + vp.y * p.height};
}

Rect Camera::WorldBounds() const {
    Vector2 c[4] = {ViewportToWorldPoint({0, 0}), ViewportToWorldPoint({1, 0}), ViewportToWorldPoint({1, 1}),
                    ViewportToWorldPoint({0, 1})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& q : c) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : RenderRegistry<Camera>::Items())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // Cameras of equal depth keep their registry order, and AtScreenPoint walks this list
    // backwards, so the one drawn later also wins the hit.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : RenderRegistry<Camera>::Items()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Camera* Camera::AtScreenPoint(Vector2 s) {
    auto cams = allCameras();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it)
        if ((*it)->ContainsScreenPoint(s)) return *it;
    return nullptr;
}

void Camera::OnEnable() { RenderRegistry<Camera>::Add(this); }
void Camera::OnDisable() { RenderRegistry<Camera>::Remove(this); }
Camera::~Camera() { RenderRegistry<Camera>::Remove(this); }

void Camera::Describe(TypeDescriptor<Camera>& d) {
    d.Field("orthographicSize", &Camera::orthographicSize);
    d.Field("rect", &Camera::rect);
    d.Field("backgroundColor", &Camera::backgroundColor);
    d.Field("depth", &Camera::depth);
    d.Field("clearFlags", &Camera::clearFlags);
    // Stored under the key aspect, where zero or less means the shape follows the viewport's
    // pixels.
    d.Field("aspect", &Camera::aspectOverride);
}

REGISTER_COMPONENT(Camera);

}  // namespace engine
