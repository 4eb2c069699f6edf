/*
 * Turns an image element into one triangle-list command. Draw leaves out elements with no visible
 * alpha, asks BuildShape for the outline in the element's own units, then carries each point
 * through the object's transform and the context's toScreen. Picture coordinates are computed from
 * positions, so a partial fill cuts the picture instead of squeezing it. Nothing is cached between
 * calls, so a changed field shows at the next Draw.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/component_registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_codec.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

ENGINE_ENUM_NAMES(engine::Image::Type, "Simple", "Filled");
ENGINE_ENUM_NAMES(engine::Image::FillMethod, "Horizontal", "Vertical", "Radial360");

namespace engine {
namespace {
// The point where a ray from the centre at the given angle leaves the rectangle.
Vector2 OnBoundary(Vector2 centre, float hw, float hh, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vector2 dir{std::cos(a), std::sin(a)};
    // The nearer of the two side distances is where the ray leaves. With hw 50 and hh 20, 45
    // degrees gives tx 70.7 and ty 28.3, so the point lies (20, 20) from the centre, on the top
    // side. A ray almost parallel to a pair of sides gets a huge distance instead of a division by
    // nearly zero.
    float tx = std::fabs(dir.x) > 1e-6f ? hw / std::fabs(dir.x) : 1e30f;
    float ty = std::fabs(dir.y) > 1e-6f ? hh / std::fabs(dir.y) : 1e30f;
    return centre + dir * std::min(tx, ty);
}
}  // namespace

void Image::BuildShape(std::vector<Vector2>& points, std::vector<Vector2>& uvs) const {
    points.clear();
    uvs.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // Trims whichever side is too long and shares the spare space by the pivot, so the pivot keeps
    // its fraction of the picture. A 200 by 100 rectangle with a centred pivot and a square sprite
    // gets width 100, and r.x moves from -100 to -50. Without a found sprite the whole rectangle
    // is used.
    if (preserveAspect && sprite.found && sprite.height > 0 && r.width > 0 && r.height > 0) {
        float want = float(sprite.width) / float(sprite.height);
        if (r.width / r.height > want) {
            float w = r.height * want;
            r.x += (r.width - w) * rt->pivot.x;
            r.width = w;
        } else {
            float h = r.width / want;
            r.y += (r.height - h) * rt->pivot.y;
            r.height = h;
        }
    }
    if (r.width <= 0 || r.height <= 0) return;
    // Captures r by reference after the trimming, so the coordinates span the trimmed picture. The
    // second coordinate is flipped: 1 at the bottom edge, 0 at the top.
    auto uvOf = [&](Vector2 p) { return Vector2{(p.x - r.x) / r.width, 1.0f - (p.y - r.y) / r.height}; };
    auto quad = [&](float x0, float y0, float x1, float y1) {
        Vector2 c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (int i : {0, 1, 2, 0, 2, 3}) {
            points.push_back(c[i]);
            uvs.push_back(uvOf(c[i]));
        }
    };
    float f = type == Type::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
    // An empty fill leaves both lists empty, which Draw takes as nothing to draw. A full one is a
    // plain quad whatever the method, so the cases below see only shares strictly between 0 and 1.
    if (f <= 0.0f) return;
    if (f >= 1.0f) return quad(r.x, r.y, r.x + r.width, r.y + r.height);
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1) return quad(r.x + r.width * (1 - f), r.y, r.x + r.width, r.y + r.height);
            return quad(r.x, r.y, r.x + r.width * f, r.y + r.height);
        case FillMethod::Vertical:
            if (fillOrigin == 1) return quad(r.x, r.y + r.height * (1 - f), r.x + r.width, r.y + r.height);
            return quad(r.x, r.y, r.x + r.width, r.y + r.height * f);
        case FillMethod::Radial360: {
            // Start angles by fillOrigin: bottom, right, top, left. Angles grow counter-clockwise
            // with y up, hence the negative direction for a clockwise fill.
            static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            float start = starts[std::clamp(fillOrigin, 0, 3)];
            float dir = fillClockwise ? -1.0f : 1.0f;
            float sweep = 360.0f * f;
            Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
            float hw = r.width / 2, hh = r.height / 2;
            // Exact outline: the sweep's ends plus every corner inside the sweep.
            std::vector<float> steps{0.0f, sweep};
            float cornerAngle = std::atan2(hh, hw) * Mathf::Rad2Deg;
            for (float corner :
                 {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle}) {
                // How far along the sweep the corner comes; adding 720 keeps the value positive
                // for fmod. On a square filled a quarter clockwise from the top, the corner at 45
                // degrees gives 45 and the other three 135 or more, so the steps are 0, 45, 90 and
                // two triangles result. Corners exactly on an end are left out, as they would add
                // an empty triangle.
                float t = std::fmod(dir * (corner - start) + 720.0f, 360.0f);
                if (t > 0.0f && t < sweep) steps.push_back(t);
            }
            std::sort(steps.begin(), steps.end());
            for (size_t i = 0; i + 1 < steps.size(); ++i) {
                Vector2 a = OnBoundary(centre, hw, hh, start + dir * steps[i]);
                Vector2 b = OnBoundary(centre, hw, hh, start + dir * steps[i + 1]);
                for (Vector2 p : {centre, a, b}) {
                    points.push_back(p);
                    uvs.push_back(uvOf(p));
                }
            }
            return;
        }
    }
}

void Image::Draw(UiDrawContext& ctx) {
    // A faded-out layer (a damage glow at rest) changes no pixel; drawing it still costs them.
    if (DrawColor().a <= 0.0f) return;
    std::vector<Vector2> points, uvs;
    BuildShape(points, uvs);
    if (points.empty()) return;
    DrawCommand cmd;
    cmd.texture = sprite.path;
    cmd.missing = sprite.IsMissing();
    cmd.source = "Image " + gameObject()->Path();
    Color c = DrawColor();
    const Transform& t = gameObject()->transform;
    for (size_t i = 0; i < points.size(); ++i)
        cmd.vertices.push_back({ctx.toScreen(t.TransformPoint(points[i])), uvs[i], c});
    ctx.out->push_back(std::move(cmd));
}

void Image::Describe(TypeDescriptor<Image>& d) {
    d.Base<Graphic>();
    d.Field("sprite", &Image::sprite);
    d.Field("type", &Image::type);
    d.Field("fillMethod", &Image::fillMethod);
    d.Field("fillOrigin", &Image::fillOrigin);
    d.Field("fillAmount", &Image::fillAmount);
    d.Field("fillClockwise", &Image::fillClockwise);
    d.Field("preserveAspect", &Image::preserveAspect);
}

REGISTER_COMPONENT(Image);

}  // namespace engine
