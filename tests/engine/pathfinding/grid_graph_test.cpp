/*
 * Checks GridGraph's geometry, walkability, connections, areas and nearest-node search. The
 * geometry tests build grids from a centre, a width, a depth and a node size, and convert between
 * world points and nodes in both directions. The later tests mostly draw small maps with
 * AsciiGrid, whose top row has the highest y, and then change single nodes to see that connections
 * and areas follow. Refused input is covered too: bad shapes, points off the grid and values that
 * are not finite.
 */
#include "engine/pathfinding/grid_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/pathfinding/ascii_grid.h"

using namespace engine;
using pathfinding_test::AsciiGrid;

TEST(GridGraph, TanksGridPlacesNodesAroundItsCentre) {
    GridGraph g({12, -13}, 60, 50, 1.0f);
    EXPECT_EQ(g.NodeCount(), 3000);
    // The lower corner is the centre less half the size: 12 - 30 = -18 and -13 - 25 = -38. Node
    // centres lie half a node further in, so node 0 is at -17.5 and node 59 at -18 + 59.5 = 41.5.
    EXPECT_EQ(g.Bounds(), (Rect{-18, -38, 60, 50}));
    EXPECT_EQ(g.NodeCentre(0, 0), (Vector2{-17.5f, -37.5f}));
    EXPECT_EQ(g.NodeCentre(59, 49), (Vector2{41.5f, 11.5f}));

    struct Case {
        Vector2 point;
        bool inside;
        int x, y;
    };
    // The lower edges belong to the grid and the upper ones do not: -18 is inside, 42 is outside.
    // The point -18.01 would become column 0 if it were cut to an integer before the range test,
    // and NaN or infinity has no integer value at all.
    const Case cases[] = {
        {{12, -13}, true, 30, 25},
        {{-18, -38}, true, 0, 0},
        {{41.999f, 11.999f}, true, 59, 49},
        {{42, 0}, false, 0, 0},
        {{0, 12}, false, 0, 0},
        {{-18.01f, 0}, false, 0, 0},
        {{std::nanf(""), 0}, false, 0, 0},
        {{0, -std::numeric_limits<float>::infinity()}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Debug::Format("point (", c.point.x, ", ", c.point.y, ")"));
        int x = -1, y = -1;
        ASSERT_EQ(g.WorldToNode(c.point, x, y), c.inside);
        // The coordinates are compared only for points inside; for the others just the refusal
        // counts.
        if (c.inside) {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
            EXPECT_EQ(g.NodeAt(c.point), g.NodeIndex(c.x, c.y));
        } else {
            EXPECT_EQ(g.NodeAt(c.point), -1);
        }
    }
}

TEST(GridGraph, EveryNodeCentreMapsBackToItsNode) {
    // The soldiers' grid: a node size that is not a power of two shows rounding faults.
    GridGraph g({13, -13}, 100, 70, 0.7f);
    for (int y = 0; y < g.Depth(); ++y)
        for (int x = 0; x < g.Width(); ++x) {
            int bx = -1, by = -1;
            ASSERT_TRUE(g.WorldToNode(g.NodeCentre(x, y), bx, by)) << x << "," << y;
            ASSERT_EQ(bx, x);
            ASSERT_EQ(by, y);
        }
}

TEST(GridGraph, RefusesShapesThatMakeNoGrid) {
    struct Case {
        int width, depth;
        float nodeSize;
    };
    // Each row breaks one rule. In the last one both sides and the node size are ordinary numbers,
    // but 5000 x 5000 would make 25,000,000 nodes.
    const Case cases[] = {{0, 5, 1},
                          {5, -1, 1},
                          {5, 5, 0},
                          {5, 5, -1},
                          {5, 5, std::nanf("")},
                          {5, 5, std::numeric_limits<float>::infinity()},
                          {5000, 5000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Debug::Format(c.width, " x ", c.depth, " size ", c.nodeSize));
        // The grid starts with a shape that no row asks for, so the checks below can tell that a
        // refused call left the old one whole.
        GridGraph g({0, 0}, 4, 3, 2.0f);
        LogCapture log;
        EXPECT_FALSE(g.SetDimensions(c.width, c.depth, c.nodeSize));
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_EQ(g.Width(), 4);
        EXPECT_EQ(g.Depth(), 3);
        EXPECT_EQ(g.NodeSize(), 2.0f);
    }
}

TEST(GridGraph, ScanBlocksTheNodesThePredicateNames) {
    GridGraph g({0, 0}, 10, 8, 0.5f);
    int calls = 0;
    g.Scan([&](Vector2 c, float size) {
        ++calls;
        EXPECT_EQ(size, 0.5f);
        // The centres that fall inside are x = 0.25 and 0.75 with y = -0.75, -0.25, 0.25 and 0.75,
        // which makes the 8 blocked nodes.
        return c.x > 0 && c.x < 1 && c.y > -1 && c.y < 1;  // a 1 x 2 box: 2 x 4 nodes
    });
    // The predicate is asked once for each of the 10 x 8 nodes.
    EXPECT_EQ(calls, 80);
    EXPECT_EQ(g.WalkableCount(), 80 - 8);
    EXPECT_FALSE(g.IsWalkable(g.NodeAt({0.25f, 0.1f})));
    EXPECT_FALSE(g.IsWalkable(g.NodeAt({0.75f, -0.9f})));
    EXPECT_TRUE(g.IsWalkable(g.NodeAt({-0.25f, 0.1f})));
    EXPECT_TRUE(g.IsWalkable(g.NodeAt({1.25f, 0.1f})));

    g.Scan(nullptr);
    EXPECT_EQ(g.WalkableCount(), 80) << "a new scan starts from an open grid";
}

TEST(GridGraph, DiagonalMovesNeedBothSidesOpen) {
    // clang-format off
    AsciiGrid a({"...",
                 ".#.",
                 "..."});
    // clang-format on
    const GridGraph& g = a.graph;
    // Finds the direction by its offset, so the test does not depend on the order of the tables.
    // Bit d of Connections says whether a move in direction d is open; an offset that is not in
    // the tables counts as closed.
    auto has = [&](int x, int y, int dx, int dy) {
        for (int d = 0; d < GridGraph::kDirections; ++d)
            if (GridGraph::kDirX[d] == dx && GridGraph::kDirY[d] == dy)
                return (g.Connections(g.NodeIndex(x, y)) >> d & 1) != 0;
        return false;
    };
    EXPECT_TRUE(has(0, 0, 1, 0));
    EXPECT_FALSE(has(0, 0, 1, 1)) << "would cut the blocked centre's corner";
    EXPECT_FALSE(has(1, 0, 0, 1)) << "into the blocked node";
    // Both ends of the move from (0, 1) to (1, 0) are open, but one of the two nodes beside it is
    // the blocked (1, 1).
    EXPECT_FALSE(has(0, 1, 1, -1));
    EXPECT_FALSE(has(0, 0, -1, 0)) << "off the grid";
    EXPECT_EQ(g.Connections(g.NodeIndex(1, 1)), 0) << "a blocked node has no moves";

    // Changing one node must also refresh the connections of its neighbours, as their bits for
    // moves into and past it depend on it.
    a.graph.SetWalkable(1, 1, true);
    EXPECT_TRUE(has(0, 0, 1, 1)) << "opening the node opens the diagonals around it";
    EXPECT_TRUE(has(2, 2, -1, -1));
}

TEST(GridGraph, AreasSplitAndJoinWithWalls) {
    // clang-format off
    AsciiGrid a({"..#..",
                 "..#..",
                 "..#.."});
    // clang-format on
    GridGraph& g = a.graph;
    int left = g.NodeIndex(0, 0), right = g.NodeIndex(4, 2);
    // Area 0 is kept for blocked nodes, so two open nodes can reach each other when their areas
    // are equal.
    EXPECT_NE(g.Area(left), 0u);
    EXPECT_NE(g.Area(left), g.Area(right));
    EXPECT_EQ(g.Area(g.NodeIndex(2, 1)), 0u);
    // One gap in the wall is enough to join the halves, and the areas are up to date right after
    // the change, without a new Scan.
    g.SetWalkable(2, 1, true);
    EXPECT_EQ(g.Area(left), g.Area(right));
}

TEST(GridGraph, NearestWalkableNode) {
    // clang-format off
    AsciiGrid a({"....#",
                 "###..",
                 "###..",
                 ".###."});
    // clang-format on
    const GridGraph& g = a.graph;
    struct Case {
        const char* name;
        Vector2 point;
        float maxDistance;
        int x, y;  // -1: none
    };
    // In the tie, (3, 2) and (2, 3) are both 1 away from the point, and the lower index wins. From
    // (-2, 2.5) the open centre of (0, 3) is about 2.7 away and that of (0, 0) about 3.2, so the
    // search goes up. The point at x = -20 is more than 20 from any centre, beyond its limit of
    // 10.
    const Case cases[] = {
        {"walkable node is its own nearest", {3.2f, 2.7f}, 100, 3, 2},
        {"blocked node moves to the closest open centre", {2.9f, 1.5f}, 100, 3, 1},
        {"equal distances go to the lower index", {2.5f, 2.5f}, 100, 3, 2},
        {"off-grid point below", {4.5f, -3.0f}, 100, 4, 0},
        {"off-grid point left of a blocked edge", {-2.0f, 2.5f}, 100, 0, 3},
        {"too far", {-20.0f, 2.5f}, 10, -1, -1},
        {"not a number", {std::nanf(""), 1.0f}, 100, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int expected = c.x < 0 ? -1 : g.NodeIndex(c.x, c.y);
        EXPECT_EQ(g.GetNearest(c.point, true, c.maxDistance), expected);
    }
    EXPECT_EQ(g.GetNearest({1.5f, 1.5f}, false, 100), g.NodeIndex(1, 1))
        << "any node when walkability does not matter";

    // With no open node at all the search has to end with -1, however large the distance allowed.
    AsciiGrid closed({"##", "##"});
    EXPECT_EQ(closed.graph.GetNearest({1, 1}, true, 100), -1);
}
