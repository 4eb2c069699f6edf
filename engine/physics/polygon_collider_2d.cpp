/*
 * Cuts a polygon outline into convex pieces that Box2D can take as shapes. BuildShapes carries the
 * corners through the frame, DecomposePolygon cleans the outline, winds it counter-clockwise and
 * then fans or ear-clips it, and the pieces go to the sink. The work is done on copies, so the
 * authored points stay as set.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace engine {

namespace {

constexpr int kMaxCorners = 8;  // Box2D's limit for one convex polygon

// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Expects a, b, c counter-clockwise; a point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Drops repeated corners and corners on a straight edge; both make slivers.
void Clean(std::vector<Vector2>& p) {
    // An erase gives the neighbours new neighbours and leaves prev and next stale, so the scan
    // restarts after each one.
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vector2& prev = p[(i + p.size() - 1) % p.size()];
            const Vector2& next = p[(i + 1) % p.size()];
            float len = (next - prev).Magnitude();
            bool repeated = (p[i] - prev).SqrMagnitude() < 1e-10f;
            // Cross is len times the corner's height over the line prev-next, so for len above 1
            // this drops heights up to 1e-6.
            bool straight = std::fabs(Cross(prev, p[i], next)) <= 1e-6f * std::max(len, 1.0f);
            if (repeated || straight) {
                p.erase(p.begin() + long(i));
                changed = true;
                break;
            }
        }
    }
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposePolygon(std::vector<Vector2> outline) {
    std::vector<std::vector<Vector2>> pieces;
    Clean(outline);
    if (outline.size() < 3) return pieces;
    // The tests below read a positive Cross as a convex corner, which holds only for
    // counter-clockwise winding.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    size_t n = outline.size();

    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i)
        if (Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]) < 0) convex = false;
    if (convex) {
        // A fan from the first corner, in pieces of at most eight corners.
        for (size_t start = 1; start + 1 < n; start += kMaxCorners - 2) {
            // Neighbouring pieces share a diagonal because start moves by 6: ten corners give 0-7,
            // then 0, 7, 8, 9.
            std::vector<Vector2> piece{outline[0]};
            for (size_t k = start; k < n && piece.size() < size_t(kMaxCorners); ++k)
                piece.push_back(outline[k]);
            pieces.push_back(std::move(piece));
        }
        return pieces;
    }

    // Ear clipping: repeatedly cut off a convex corner whose triangle holds no other corner.
    std::vector<Vector2> rest = outline;
    while (rest.size() > 3) {
        size_t m = rest.size();
        bool cut = false;
        for (size_t i = 0; i < m; ++i) {
            Vector2 a = rest[(i + m - 1) % m], b = rest[i], c = rest[(i + 1) % m];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < m && empty; ++j) {
                // The ear's own corners lie on its edges and would count as inside.
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                if (InTriangle(rest[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            pieces.push_back({a, b, c});
            rest.erase(rest.begin() + long(i));
            cut = true;
            break;
        }
        // Pieces already cut are dropped too, so a failed outline never yields a partial shape.
        if (!cut) return {};  // self-intersecting outline
    }
    if (Cross(rest[0], rest[1], rest[2]) > 0) pieces.push_back(rest);
    return pieces;
}

REGISTER_COMPONENT(PolygonCollider2D);

PolygonCollider2D::PolygonCollider2D()
    : pointsValue{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::Describe(TypeDescriptor<PolygonCollider2D>& d) {
    d.Base<Collider2D>();
    d.Field("points", &PolygonCollider2D::pointsValue);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    pointsValue = std::move(value);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const {
    std::vector<Vector2> outline;
    outline.reserve(pointsValue.size());
    // The offset is added before the frame applies, so it is in the same axes as the points.
    for (Vector2 p : pointsValue) outline.push_back(frame.Apply(p + offset()));
    auto pieces = DecomposePolygon(std::move(outline));
    // A collider without points adds nothing and skips this call.
    if (pieces.empty() && !pointsValue.empty()) sink.AddPolygon(nullptr, 0);  // reported as unusable
    for (const auto& piece : pieces) sink.AddPolygon(piece.data(), int(piece.size()));
}

}  // namespace engine
