/*
 * Checks the grid route searcher against two plain searches written here from the move rules: a
 * Dijkstra that gives the best cost, and an A* that also fixes the exact route and the number of
 * nodes expanded. Small drawn grids pin known costs, while random grids share one searcher so that
 * state left from an earlier request would show as a difference. Where costs are compared, the
 * route is also walked step by step, because a right cost alone does not prove legal moves. The
 * last tests go through Compute, which takes world points and fills a Path.
 */
#include "engine/pathfinding/grid_path_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <random>
#include <tuple>

#include "engine/core/log.h"
#include "engine/pathfinding/ascii_grid.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/path.h"

using namespace engine;
using pathfinding_test::AsciiGrid;

namespace {

// Stands for a node not reached yet and, as a result, for an unreachable goal. Being the largest
// uint32_t, it loses to any real cost, so the first visit to a node needs no case of its own.
constexpr uint32_t kNone = 0xFFFFFFFFu;

// Plain Dijkstra over the same move rules, written from the rules rather than the connection
// masks, as an independent measure of the best cost.
uint32_t ReferenceCost(const GridGraph& g, int start, int goal) {
    std::vector<uint32_t> dist(size_t(g.NodeCount()), kNone);
    using Item = std::pair<uint32_t, int>;
    // std::greater turns the queue into a min-heap; pairs compare by cost first, then by node
    // index.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> q;
    dist[size_t(start)] = 0;
    q.push({0, start});
    while (!q.empty()) {
        auto [d, n] = q.top();
        q.pop();
        // The queue cannot change an entry in place, so a node is pushed again whenever its cost
        // drops. An entry whose cost no longer matches dist is outdated.
        if (d != dist[size_t(n)]) continue;
        // Move costs are positive, so the first up-to-date pop of a node carries its final cost.
        // Stopping when the goal is first pushed would be too early, as a cheaper way in could
        // still turn up.
        if (n == goal) return d;
        int x = g.NodeX(n), y = g.NodeY(n);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                // Coordinates are not range-checked here, so this relies on IsWalkable answering
                // false off the grid. NodeIndex below is reached only after this test.
                if (!g.IsWalkable(x + dx, y + dy)) continue;
                bool diagonal = dx != 0 && dy != 0;
                // A diagonal needs both straight neighbours open: from (0, 0) to (1, 1), a block
                // on either (1, 0) or (0, 1) forbids the move.
                if (diagonal && (!g.IsWalkable(x + dx, y) || !g.IsWalkable(x, y + dy))) continue;
                uint32_t nd = d + (diagonal ? GridPathSearch::kDiagonalCost : GridPathSearch::kStraightCost);
                int m = g.NodeIndex(x + dx, y + dy);
                if (nd < dist[size_t(m)]) {
                    dist[size_t(m)] = nd;
                    q.push({nd, m});
                }
            }
    }
    return kNone;
}

// Checks that a route only steps between neighbours along allowed moves, and answers its cost.
uint32_t CheckedRouteCost(const GridGraph& g, const std::vector<int>& nodes) {
    // Stays 0 for an empty route as well as for a single node, so a caller that expects a route
    // has to check for one separately.
    uint32_t cost = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The ASSERT macros cannot be used in a function that returns a value. With EXPECT the
        // walk goes on after a failure and reports each bad step.
        EXPECT_TRUE(g.IsWalkable(nodes[i])) << "node " << nodes[i] << " is blocked";
        if (i == 0) continue;
        int dx = g.NodeX(nodes[i]) - g.NodeX(nodes[i - 1]);
        int dy = g.NodeY(nodes[i]) - g.NodeY(nodes[i - 1]);
        // The last condition refuses the same node twice in a row, which would otherwise be
        // charged as a straight step.
        EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << "jump at step " << i;
        if (dx && dy) {
            int x = g.NodeX(nodes[i - 1]), y = g.NodeY(nodes[i - 1]);
            EXPECT_TRUE(g.IsWalkable(x + dx, y) && g.IsWalkable(x, y + dy)) << "corner cut at step " << i;
        }
        cost += (dx && dy) ? GridPathSearch::kDiagonalCost : GridPathSearch::kStraightCost;
    }
    return cost;
}

// Plain A* with a standard priority queue, taking nodes in the promised order: lower total, then
// lower estimate, then lower index. Its route, the count of nodes it expands and, when the goal
// is out of reach, the reached node nearest the goal (lower estimate, then lower cost, the first
// one expanded on a tie) are what the searcher must answer, not only the same cost.
struct ReferenceSearch {
    std::vector<int> nodes;  // start first; empty when unreachable and no partial route asked
    int expanded = 0;
    bool found = false;
};

ReferenceSearch ReferenceAStar(const GridGraph& g, int start, int goal, bool allowPartial) {
    // Cost to the goal on an empty field: diagonal steps cover the shorter distance and straight
    // ones the rest. For 5 across and 2 up that is 1000 * 3 + 1414 * 2 = 5828. Walls can only make
    // the real cost higher, so the estimate never exceeds it.
    auto octile = [&](int n) {
        uint32_t ax = uint32_t(std::abs(g.NodeX(n) - g.NodeX(goal)));
        uint32_t ay = uint32_t(std::abs(g.NodeY(n) - g.NodeY(goal)));
        return 1000 * (std::max(ax, ay) - std::min(ax, ay)) + 1414 * std::min(ax, ay);
    };
    size_t count = size_t(g.NodeCount());
    std::vector<uint32_t> cost(count, kNone);
    std::vector<int> parent(count, -1);
    std::vector<bool> closed(count, false);
    using Item = std::tuple<uint32_t, uint32_t, int>;  // total, estimate, node
    // The order of the tuple's fields is the tie rule itself; swapping them would change which of
    // several equally cheap routes comes out.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    ReferenceSearch out;
    cost[size_t(start)] = 0;
    open.push({octile(start), octile(start), start});
    int nearest = start;
    int end = -1;
    while (!open.empty()) {
        auto [f, h, n] = open.top();
        open.pop();
        // A node found again more cheaply leaves its older entry in the queue. Dropping that entry
        // here, before the count goes up, keeps each node counted once.
        if (closed[size_t(n)]) continue;
        closed[size_t(n)] = true;
        // The goal is counted too, so a search from a node to itself expands one node.
        ++out.expanded;
        if (n == goal) {
            end = n;
            out.found = true;
            break;
        }
        uint32_t nearestH = octile(nearest);
        // Both comparisons are strict, which keeps the node expanded first on a full tie. The
        // start is the initial choice, so there is a nearest node even when the start is boxed in.
        if (h < nearestH || (h == nearestH && cost[size_t(n)] < cost[size_t(nearest)])) nearest = n;
        int x = g.NodeX(n), y = g.NodeY(n);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if ((dx == 0 && dy == 0) || !g.IsWalkable(x + dx, y + dy)) continue;
                bool diagonal = dx != 0 && dy != 0;
                if (diagonal && (!g.IsWalkable(x + dx, y) || !g.IsWalkable(x, y + dy))) continue;
                int m = g.NodeIndex(x + dx, y + dy);
                // The costs are written as numbers here, while ReferenceCost takes them from
                // GridPathSearch. A change of move costs has to be made here and in octile as
                // well.
                uint32_t c = cost[size_t(n)] + (diagonal ? 1414u : 1000u);
                // An equal cost does not replace the parent, so the first node to offer it stays
                // on the route. Closed nodes can be skipped because a move never lowers the
                // estimate by more than it costs, which makes their cost final on expansion.
                if (closed[size_t(m)] || c >= cost[size_t(m)]) continue;
                cost[size_t(m)] = c;
                parent[size_t(m)] = n;
                open.push({c + octile(m), octile(m), m});
            }
    }
    // Without a partial route end stays -1, the loop below does not run and the route is left
    // empty.
    if (end < 0 && allowPartial) end = nearest;
    // The start keeps parent -1, since no cost is below its 0, and that ends the walk. Nodes are
    // collected from the end backwards, hence the reverse.
    for (int n = end; n >= 0; n = parent[size_t(n)]) out.nodes.push_back(n);
    std::reverse(out.nodes.begin(), out.nodes.end());
    return out;
}

}  // namespace

TEST(GridPathSearch, RoutesOnSmallGrids) {
    // A found case with cost 0 is compared with ReferenceCost instead of a fixed number. For the
    // wall case the route climbs two diagonals, crosses above the wall with two straight steps and
    // descends two diagonals: 2000 + 5656 = 7656.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool found;
        uint32_t cost;
    };
    // clang-format off
    const Case cases[] = {
        {"straight", {"S....G"}, true, 5000},
        {"same node", {"..", ".S"}, true, 0},
        {"open diagonal", {"..G", "...", "S.."}, true, 2828},
        {"around a wall",
         {".......",
          "...#...",
          "S..#..G",
          "...#...",
          "......."},
         true, 2 * 1000 + 4 * 1414},
        {"corner cutting refused", {".G", "S#"}, true, 2000},
        {"no squeezing between two diagonal blocks", {"#G", "S#"}, false, 0},
        {"walled in", {"S.#..", "..#.G"}, false, 0},
        {"long detour",
         {"S#...#...",
          ".#.#.#.#.",
          ".#.#.#.#.",
          "...#...#G"},
         true, 0 /* checked against the reference */},
    };
    // clang-format on
    GridPathSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AsciiGrid a(c.rows);
        // A drawing without a G has a negative goal; the search then runs from the start to
        // itself.
        if (a.goal < 0) a.goal = a.start;
        std::vector<int> nodes;
        auto outcome = search.Search(a.graph, a.start, a.goal, nodes);
        // ASSERT rather than EXPECT, because the checks below read the front and back of the
        // route.
        ASSERT_EQ(outcome == GridPathSearch::Outcome::Found, c.found);
        if (!c.found) {
            EXPECT_TRUE(nodes.empty());
            continue;
        }
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front(), a.start);
        EXPECT_EQ(nodes.back(), a.goal);
        uint32_t cost = CheckedRouteCost(a.graph, nodes);
        EXPECT_EQ(cost, search.LastCost());
        EXPECT_EQ(cost, c.cost ? c.cost : ReferenceCost(a.graph, a.start, a.goal));
    }
}

namespace {

// The tests unpack this as [g, start, goal], so the order of the fields matters.
struct RandomSearchGrid {
    GridGraph graph;
    int start;
    int goal;
};

// A w x d grid with about `density` of its nodes blocked and two walkable end nodes.
RandomSearchGrid RandomSearchCase(std::mt19937& rng, int w, int d, float density) {
    RandomSearchGrid c{GridGraph({0, 0}, w, d, 1.0f), 0, 0};
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    // Answering true blocks the node. The draws lie in [0, 1), so a density of 0 blocks nothing.
    c.graph.Scan([&](Vector2, float) { return u(rng) < density; });
    c.start = int(rng() % uint32_t(c.graph.NodeCount()));
    c.goal = int(rng() % uint32_t(c.graph.NodeCount()));
    // The ends are picked without looking at the scan, so they are opened afterwards. They may
    // also be the same node, which is a valid request.
    c.graph.SetWalkable(c.graph.NodeX(c.start), c.graph.NodeY(c.start), true);
    c.graph.SetWalkable(c.graph.NodeX(c.goal), c.graph.NodeY(c.goal), true);
    return c;
}

}  // namespace

TEST(GridPathSearch, FindsTheCheapestRouteOnRandomSearchGrids) {
    // The fixed seed makes a failing trial repeatable. The standard fixes the generator's numbers
    // but not how uniform_real_distribution uses them, so grids can differ between standard
    // libraries.
    std::mt19937 rng(20240611);
    GridPathSearch search;  // one searcher throughout: reused storage must not leak between grids
    int found = 0;
    for (int trial = 0; trial < 300; ++trial) {
        int w = 2 + int(rng() % 30), d = 2 + int(rng() % 30);
        float density = float(rng() % 45) / 100.0f;
        auto [g, start, goal] = RandomSearchCase(rng, w, d, density);
        SCOPED_TRACE(Debug::Format("trial ", trial, ": ", w, " x ", d));
        std::vector<int> nodes;
        auto outcome = search.Search(g, start, goal, nodes);
        uint32_t best = ReferenceCost(g, start, goal);
        ASSERT_EQ(outcome == GridPathSearch::Outcome::Found, best != kNone);
        // Both ends are walkable, so equal areas must mean exactly that a route exists.
        ASSERT_EQ(g.Area(start) == g.Area(goal), best != kNone) << "regions agree with reachability";
        if (best == kNone) continue;
        ++found;
        EXPECT_EQ(CheckedRouteCost(g, nodes), best);
        EXPECT_EQ(search.LastCost(), best);
    }
    // Guards the test itself: if most pairs were unreachable, the loop would pass while comparing
    // few costs.
    EXPECT_GT(found, 150) << "the sample should mostly hold reachable pairs";
}

TEST(GridPathSearch, ExpandsByTotalThenEstimateThenIndex) {
    // Open fields hold many routes of one cost, so only the order nodes are taken in decides
    // which one comes out; walls add detours where nodes are reached again more cheaply. The
    // grids reach totals far beyond one move's rise, so the open list wraps its buckets.
    std::mt19937 rng(77031);
    GridPathSearch search;
    for (int trial = 0; trial < 120; ++trial) {
        int w = 2 + int(rng() % 70), d = 2 + int(rng() % 70);
        // Every fourth trial is an open field. Partial routes are asked on odd trials, so they
        // fall on grids that may have walls.
        float density = trial % 4 == 0 ? 0.0f : float(rng() % 40) / 100.0f;
        auto [g, start, goal] = RandomSearchCase(rng, w, d, density);
        bool partial = trial % 2 == 1;
        SCOPED_TRACE(Debug::Format("trial ", trial, ": ", w, " x ", d, partial ? ", partial" : ""));
        ReferenceSearch expected = ReferenceAStar(g, start, goal, partial);
        std::vector<int> nodes;
        auto outcome = search.Search(g, start, goal, nodes, partial);
        // A request that allows a partial route is never expected to answer NotFound, as the start
        // itself is the nearest node at worst.
        auto expectedOutcome = expected.found ? GridPathSearch::Outcome::Found
                               : partial      ? GridPathSearch::Outcome::Partial
                                              : GridPathSearch::Outcome::NotFound;
        EXPECT_EQ(outcome, expectedOutcome);
        EXPECT_EQ(nodes, expected.nodes);
        // The count exposes a different expansion order even where the route happens to agree.
        EXPECT_EQ(search.LastExpanded(), expected.expanded);
    }
}

TEST(GridPathSearch, EqualRequestsGiveEqualRoutes) {
    // An open grid has many routes of the same cost; the choice must not depend on what the
    // searcher did before.
    GridGraph g({0, 0}, 40, 30, 1.0f);
    // One searcher gets a history of other requests, the other answers the same request as its
    // first.
    GridPathSearch used, fresh;
    std::vector<int> first, again, other, byFresh;
    // The ends are 34 by 18 nodes apart, so 18 diagonal and 16 straight steps cost the same in
    // whatever order they are taken.
    used.Search(g, g.NodeIndex(1, 2), g.NodeIndex(35, 20), first);
    GridGraph small({0, 0}, 5, 5, 1.0f);
    // A grid of another size comes in between, so storage sized or filled for it would disturb the
    // repeat if it were not reset.
    used.Search(small, 0, 24, other);
    used.Search(g, g.NodeIndex(30, 1), g.NodeIndex(2, 28), other);
    used.Search(g, g.NodeIndex(1, 2), g.NodeIndex(35, 20), again);
    fresh.Search(g, g.NodeIndex(1, 2), g.NodeIndex(35, 20), byFresh);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, byFresh);
}

TEST(GridPathSearch, PartialRouteEndsAtTheReachableNodeNearestTheGoal) {
    // clang-format off
    AsciiGrid a({"S...#..",
                 "....#.G",
                 "....#.."});
    // clang-format on
    GridPathSearch search;
    std::vector<int> nodes;
    EXPECT_EQ(search.Search(a.graph, a.start, a.goal, nodes, false), GridPathSearch::Outcome::NotFound);
    ASSERT_EQ(search.Search(a.graph, a.start, a.goal, nodes, true), GridPathSearch::Outcome::Partial);
    // From (3, 1) the goal is 3 straight steps away, an estimate of 3000; (3, 0) and (3, 2) need 2
    // straight and 1 diagonal, 3414.
    EXPECT_EQ(nodes.back(), a.graph.NodeIndex(3, 1));
    EXPECT_EQ(CheckedRouteCost(a.graph, nodes), search.LastCost());
}

TEST(GridPathSearch, RequestInWorldCoordinates) {
    // y = 3 is the top row.
    // clang-format off
    AsciiGrid a({"......",
                 ".##...",
                 ".##.#.",
                 "....#."});
    // clang-format on
    const GridGraph& g = a.graph;
    struct Case {
        const char* name;
        Vector2 from, to;
        PathSearchSettings settings;
        PathCompleteState state;
        Vector2 first, last;  // expected end waypoints when not an error
    };
    // Nodes are one unit wide, with centres at halves. The blocked start (1.4, 1.6) is about 0.91
    // from the open centre (0.5, 1.5) and about 1.10 from (1.5, 0.5), so the left one is expected.
    // A moved end becomes the centre of its new node, while an end on an open node keeps its exact
    // point.
    const Case cases[] = {
        {"exact points kept",
         {0.2f, 0.3f},
         {5.7f, 0.1f},
         {},
         PathCompleteState::Complete,
         {0.2f, 0.3f},
         {5.7f, 0.1f}},
        {"blocked start moves to the nearest open node",
         {1.4f, 1.6f},
         {0.5f, 3.5f},
         {},
         PathCompleteState::Complete,
         {0.5f, 1.5f},
         {0.5f, 3.5f}},
        {"blocked end moves to the nearest open node",
         {0.5f, 0.5f},
         {4.4f, 1.5f},
         {},
         PathCompleteState::Complete,
         {0.5f, 0.5f},
         {3.5f, 1.5f}},
        {"off-grid points move onto the edge",
         {-3.0f, 0.5f},
         {5.5f, 9.0f},
         {},
         PathCompleteState::Complete,
         {0.5f, 0.5f},
         {5.5f, 3.5f}},
        {"off-grid beyond the limit",
         {-30.0f, 0.5f},
         {5.5f, 3.5f},
         {10.0f, false},
         PathCompleteState::Error,
         {},
         {}},
        {"same node",
         {3.1f, 0.2f},
         {3.9f, 0.8f},
         {},
         PathCompleteState::Complete,
         {3.1f, 0.2f},
         {3.9f, 0.8f}},
        {"not a number", {std::nanf(""), 0.5f}, {5.5f, 3.5f}, {}, PathCompleteState::Error, {}, {}},
    };
    GridPathSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Path p;
        p.startPoint = c.from;
        p.endPoint = c.to;
        search.Compute(g, p, c.settings);
        ASSERT_EQ(p.state, c.state) << p.errorLog;
        EXPECT_EQ(p.error, c.state == PathCompleteState::Error);
        if (p.error) {
            EXPECT_FALSE(p.errorLog.empty());
            EXPECT_TRUE(p.vectorPath.empty());
            continue;
        }
        EXPECT_TRUE(p.errorLog.empty());
        ASSERT_GE(p.vectorPath.size(), 2u);
        // Two points in one node give a single-node route but still two waypoints, the start and
        // the end point.
        EXPECT_EQ(p.vectorPath.size(), std::max<size_t>(p.nodes.size(), 2));
        EXPECT_EQ(p.vectorPath.front(), c.first);
        EXPECT_EQ(p.vectorPath.back(), c.last);
        // Only the waypoints between the ends are node centres; the ends were compared above.
        for (size_t i = 1; i + 1 < p.vectorPath.size(); ++i)
            EXPECT_EQ(p.vectorPath[i], g.NodePosition(p.nodes[i]));
        // The returned cost is not needed; the call is made for its checks of each move.
        CheckedRouteCost(g, p.nodes);
    }
}

TEST(GridPathSearch, UnreachableOrImpossibleRequestsAnswerErrors) {
    // clang-format off
    AsciiGrid walled({"..#..",
                      "..#..",
                      "..#.."});
    // clang-format on
    GridPathSearch search;
    Path p;
    p.startPoint = {0.5f, 0.5f};
    p.endPoint = {4.5f, 2.5f};
    search.Compute(walled.graph, p);
    EXPECT_TRUE(p.error);
    EXPECT_EQ(p.state, PathCompleteState::Error);
    EXPECT_NE(p.errorLog.find("cannot be reached"), std::string::npos) << p.errorLog;

    Path partial;
    partial.startPoint = {0.5f, 0.5f};
    partial.endPoint = {4.5f, 2.5f};
    search.Compute(walled.graph, partial, {100.0f, true});
    EXPECT_EQ(partial.state, PathCompleteState::Partial);
    EXPECT_FALSE(partial.error);
    // The route stops at the centre of the last reachable node, not at the requested end point
    // beyond the wall.
    EXPECT_EQ(partial.vectorPath.back(), (Vector2{1.5f, 2.5f}));

    // With no open node there is nowhere to move the start to, so the message has to name the
    // start point.
    AsciiGrid closed({"##", "##"});
    Path none;
    search.Compute(closed.graph, none);
    EXPECT_TRUE(none.error);
    EXPECT_NE(none.errorLog.find("start point"), std::string::npos) << none.errorLog;

    GridGraph empty;
    Path onEmpty;
    search.Compute(empty, onEmpty);
    EXPECT_TRUE(onEmpty.error);
}
