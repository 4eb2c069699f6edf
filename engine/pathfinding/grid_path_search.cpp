#include "engine/pathfinding/grid_path_search.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/path.h"

namespace engine {
namespace {

// Min-heap order on (f, h, node): lower total first, then the one nearer the goal, then the
// lower index, so the order never depends on the heap's internals.
struct LaterEntry {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return a.key != b.key ? a.key > b.key : a.node > b.node;
    }
};

std::string PointText(Vector2 p) { return Debug::Format("(", p.x, ", ", p.y, ")"); }

}  // namespace

uint32_t GridPathSearch::Heuristic(int dx, int dy) {
    uint32_t ax = uint32_t(std::abs(dx)), ay = uint32_t(std::abs(dy));
    uint32_t lo = std::min(ax, ay), hi = std::max(ax, ay);
    return kStraightCost * (hi - lo) + kDiagonalCost * lo;
}

void GridPathSearch::Prepare(int nodeCount) {
    if (states.size() != size_t(nodeCount)) {
        states.assign(size_t(nodeCount), NodeState{0, 0, -1, 0});
        searchId = 0;
    }
    // Stamps tell this search's nodes from older ones, so nothing is cleared per search; only
    // when the counter would wrap are the stamps reset.
    if (searchId >= 0x7FFFFFFEu) {
        for (auto& s : states) s.stamp = 0;
        searchId = 0;
    }
    ++searchId;
    open.clear();
}

void GridPathSearch::Trace(int goal, std::vector<int>& nodes) const {
    nodes.clear();
    for (int n = goal; n >= 0; n = states[size_t(n)].parent) nodes.push_back(n);
    std::reverse(nodes.begin(), nodes.end());
}

GridPathSearch::Outcome GridPathSearch::Search(const GridGraph& graph, int start, int goal,
                                               std::vector<int>& nodes, bool allowPartial) {
    nodes.clear();
    lastCost = 0;
    lastExpanded = 0;
    int count = graph.NodeCount();
    if (start < 0 || goal < 0 || start >= count || goal >= count) return Outcome::NotFound;
    if (!graph.IsWalkable(start) || !graph.IsWalkable(goal)) return Outcome::NotFound;
    Prepare(count);

    const int width = graph.Width();
    const int gx = graph.NodeX(goal), gy = graph.NodeY(goal);
    int offset[GridGraph::kDirections];
    uint32_t stepCost[GridGraph::kDirections];
    for (int d = 0; d < GridGraph::kDirections; ++d) {
        offset[d] = GridGraph::kDirX[d] + GridGraph::kDirY[d] * width;
        stepCost[d] = d < 4 ? kStraightCost : kDiagonalCost;
    }
    const uint32_t openStamp = searchId * 2, closedStamp = openStamp + 1;
    NodeState* st = states.data();

    uint32_t h0 = Heuristic(graph.NodeX(start) - gx, graph.NodeY(start) - gy);
    st[start] = NodeState{0, h0, -1, openStamp};
    open.push_back({uint64_t(h0) << 32 | h0, start});
    int nearest = start;  // reached node nearest the goal, for partial routes

    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), LaterEntry{});
        OpenEntry top = open.back();
        open.pop_back();
        int n = top.node;
        NodeState& ns = st[n];
        if (ns.stamp == closedStamp) continue;  // a stale entry left behind by a better one
        ns.stamp = closedStamp;
        ++lastExpanded;
        if (n == goal) {
            lastCost = ns.g;
            Trace(goal, nodes);
            return Outcome::Found;
        }
        if (ns.h < st[nearest].h || (ns.h == st[nearest].h && ns.g < st[nearest].g)) nearest = n;

        uint8_t mask = graph.Connections(n);
        const int nx = n % width, ny = n / width;
        while (mask) {
            int d = __builtin_ctz(mask);
            mask &= uint8_t(mask - 1);
            int m = n + offset[d];
            NodeState& ms = st[m];
            uint32_t g = ns.g + stepCost[d];
            if (ms.stamp == closedStamp) continue;  // the heuristic is consistent: closed is final
            if (ms.stamp == openStamp) {
                if (g >= ms.g) continue;
            } else {
                ms.h = Heuristic(nx + GridGraph::kDirX[d] - gx, ny + GridGraph::kDirY[d] - gy);
                ms.stamp = openStamp;
            }
            ms.g = g;
            ms.parent = n;
            open.push_back({uint64_t(g + ms.h) << 32 | ms.h, m});
            std::push_heap(open.begin(), open.end(), LaterEntry{});
        }
    }
    if (!allowPartial) return Outcome::NotFound;
    lastCost = st[nearest].g;
    Trace(nearest, nodes);
    return Outcome::Partial;
}

void GridPathSearch::Compute(const GridGraph& graph, Path& path, const PathSearchSettings& settings) {
    path.vectorPath.clear();
    path.nodes.clear();
    path.error = false;
    path.errorLog.clear();
    if (graph.Empty()) return path.Fail("The path-finding grid has no nodes");

    int start = graph.GetNearest(path.startPoint, true, settings.maxNearestNodeDistance);
    if (start < 0) return path.Fail("No walkable node near the start point " + PointText(path.startPoint));
    int goal = graph.GetNearest(path.endPoint, true, settings.maxNearestNodeDistance);
    if (goal < 0) return path.Fail("No walkable node near the end point " + PointText(path.endPoint));

    Outcome outcome;
    if (graph.Area(start) != graph.Area(goal) && !settings.calculatePartial) {
        outcome = Outcome::NotFound;  // separate regions: no need to search the whole of one
    } else {
        outcome = Search(graph, start, goal, path.nodes, settings.calculatePartial);
    }
    if (outcome == Outcome::NotFound)
        return path.Fail("The end point " + PointText(path.endPoint) + " cannot be reached from " +
                         PointText(path.startPoint));

    // Exact points where they lie on the nodes used; the snapped node's centre where they did not.
    path.vectorPath.reserve(path.nodes.size() + 1);
    path.vectorPath.push_back(graph.NodeAt(path.startPoint) == start ? path.startPoint
                                                                     : graph.NodePosition(start));
    for (size_t i = 1; i + 1 < path.nodes.size(); ++i)
        path.vectorPath.push_back(graph.NodePosition(path.nodes[i]));
    if (outcome == Outcome::Found && graph.NodeAt(path.endPoint) == goal) {
        path.vectorPath.push_back(path.endPoint);
    } else {
        path.vectorPath.push_back(graph.NodePosition(path.nodes.back()));
    }
    path.state = outcome == Outcome::Found ? PathCompleteState::Complete : PathCompleteState::Partial;
}

}  // namespace engine
