/*
 * Feeds outlines to DecomposePolygon and checks the pieces by their geometry, not by a fixed list,
 * so the way of cutting may change. Each piece must be convex, counter-clockwise and of 3 to 8
 * corners, and the areas must add up to the outline's.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/polygon_collider_2d.h"

using namespace engine;

namespace {

// Shoelace formula: positive for counter-clockwise corners, negative for clockwise ones. The
// triangle (0,0), (1,0), (0,1) gives 0.5.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a * 0.5f;
}

// Looks for a right turn at each corner, so it expects counter-clockwise order. The small
// tolerance lets corners on a straight edge pass.
bool Convex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
    }
    return true;
}

}  // namespace

TEST(PolygonCollider2D, DecomposesIntoConvexPiecesCoveringTheOutline) {
    // Ten points on the unit circle, 36 degrees apart; the area is 5 * sin(36°) = 2.938926. Box2D
    // takes at most 8 corners per polygon, so this convex shape still has to be cut.
    std::vector<Vector2> decagon;
    for (int i = 0; i < 10; ++i)
        decagon.push_back({std::cos(float(i) * 0.6283185f), std::sin(float(i) * 0.6283185f)});
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        float area;  // 0: nothing usable
        // An upper limit: four for the L shape is what plain triangles would need, n - 2 for six
        // corners.
        size_t maxPieces;
    };
    const Case cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 0.5f, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0f, 1},
        {"corner on an edge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1},
        {"repeated corner", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1},
        {"ten corners", decagon, 2.938926f, 2},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f, 4},
        {"all in a line", {{0, 0}, {1, 0}, {2, 0}}, 0.0f, 0},
        {"two corners", {{0, 0}, {1, 1}}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = DecomposePolygon(c.outline);
        EXPECT_LE(pieces.size(), c.maxPieces);
        float total = 0;
        for (auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(Convex(piece));
            EXPECT_GT(Area(piece), 0.0f) << "counter-clockwise";
            total += Area(piece);
        }
        // A gap between pieces would lower the sum and an overlap would raise it. Unusable
        // outlines give no pieces and a sum of 0.
        EXPECT_NEAR(total, c.area, 1e-4f);
    }
}
