/*
 * Finds cheapest routes between grid nodes and turns them into waypoints. Compute snaps the world
 * points to nodes, compares their regions and calls Search, which expands nodes from a heap of the
 * lowest total while dearer ones wait in a ring of buckets that NextLevel empties in rising order.
 * Node records survive between searches and are told apart by the search id in their tags, so
 * Prepare must run before any is read. Trace walks the directions kept in those tags back from the
 * end.
 */
#include "engine/pathfinding/grid_path_search.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/core/log.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/path.h"

namespace engine {
namespace {

std::string PointText(Vector2 p) { return Debug::Format("(", p.x, ", ", p.y, ")"); }

// Drops the direction bits, so one comparison tests both search id and closed state. In search 5 a
// node reached by move 3 has tag 83, or 91 once closed; masked, these give 80 and 88.
constexpr uint32_t kSeenMask = ~uint32_t(7);
constexpr uint32_t kClosedBit = 8;
// Search ids live in the tag's upper 28 bits.
constexpr uint32_t kLastSearchId = (uint32_t(1) << 28) - 1;

}  // namespace

// Takes as many diagonal steps as the shorter side allows and goes straight for the rest: (5, -2)
// gives 3 * 1000 + 2 * 1414 = 5828.
uint32_t GridPathSearch::Heuristic(int dx, int dy) {
    uint32_t ax = uint32_t(std::abs(dx)), ay = uint32_t(std::abs(dy));
    uint32_t lo = std::min(ax, ay), hi = std::max(ax, ay);
    return kStraightCost * (hi - lo) + kDiagonalCost * lo;
}

void GridPathSearch::Prepare(int nodeCount) {
    if (states.size() != size_t(nodeCount)) {
        states.assign(size_t(nodeCount), NodeState{0, 0});
        searchId = 0;
    }
    // Tags tell this search's nodes from older ones, so nothing is cleared per search; only
    // when the counter would run out are the tags reset.
    if (searchId >= kLastSearchId) {
        for (auto& s : states) s.tag = 0;
        searchId = 0;
    }
    // Ids in use start at 1, so a zeroed tag never matches a running search.
    ++searchId;
    level.clear();
    pending.clear();
    if (bucketHead.empty()) bucketHead.assign(kRingSize, -1);
    // A search that ended early leaves buckets filled; empty just those.
    for (uint32_t w = 0; w < kRingSize / 64; ++w) {
        // Visits set bits only: the count of trailing zeros finds the lowest one and bits &= bits
        // - 1 removes it.
        for (uint64_t bits = bucketUsed[w]; bits; bits &= bits - 1)
            bucketHead[w * 64 + uint32_t(__builtin_ctzll(bits))] = -1;
        bucketUsed[w] = 0;
    }
}

// Called when the heap is empty: moves levelF up to the next total with a node still open and
// loads its nodes, or returns false when no bucket is filled.
bool GridPathSearch::NextLevel() {
    const uint32_t closedTag = searchId << 4 | kClosedBit;
    constexpr uint32_t kWords = kRingSize / 64;
    for (;;) {
        // The next total is that of the first filled bucket after the current one, going round.
        const uint32_t from = (levelF + 1) & (kRingSize - 1);
        uint32_t word = from / 64;
        uint64_t bits = bucketUsed[word] & (~uint64_t(0) << (from % 64));
        for (uint32_t scanned = 0; bits == 0; ++scanned) {
            // The last step comes back to the first word without its mask, so buckets below the
            // starting position are also seen before giving up.
            if (scanned == kWords) return false;
            word = (word + 1) % kWords;
            bits = bucketUsed[word];
        }
        const uint32_t slot = word * 64 + uint32_t(__builtin_ctzll(bits));
        // The masked difference is the forward distance round the ring: from total 4090, slot 6
        // lies 12 ahead, giving 4102.
        levelF += (slot - levelF) & (kRingSize - 1);
        bucketUsed[word] &= ~(uint64_t(1) << (slot % 64));

        for (int32_t e = bucketHead[slot]; e >= 0; e = pending[size_t(e)].next) {
            const int node = pending[size_t(e)].node;
            const NodeState& s = states[size_t(node)];
            // A node reached again more cheaply left its older entry behind; it is closed by
            // now, as its newer entry had the lower total.
            if ((s.tag & kSeenMask) == closedTag) continue;
            // Every live entry here has the total levelF, so subtracting g recovers the estimate
            // without storing it.
            level.push_back(uint64_t(levelF - s.g) << 32 | uint32_t(node));
        }
        bucketHead[slot] = -1;
        // A bucket holding only outdated entries leaves the heap empty, and the loop moves on to
        // the next one.
        if (!level.empty()) {
            std::make_heap(level.begin(), level.end(), std::greater<>{});
            return true;
        }
    }
}

void GridPathSearch::Trace(int start, int end, std::vector<int>& nodes) const {
    nodes.clear();
    int n = end;
    nodes.push_back(n);
    while (n != start) {
        // Undoes the move that reached the node: on a grid 10 wide, move 4 adds 11, so node 57
        // came from node 46. The offsets must belong to the grid that was searched.
        n -= offsets[states[size_t(n)].tag & 7];
        nodes.push_back(n);
    }
    std::reverse(nodes.begin(), nodes.end());
}

GridPathSearch::Outcome GridPathSearch::Search(const GridGraph& graph, int start, int goal,
                                               std::vector<int>& nodes, bool allowPartial) {
    nodes.clear();
    lastCost = 0;
    lastExpanded = 0;
    int count = graph.NodeCount();
    // Invalid or blocked ends give NotFound even with allowPartial, with the cost, count and route
    // already reset.
    if (start < 0 || goal < 0 || start >= count || goal >= count) return Outcome::NotFound;
    if (!graph.IsWalkable(start) || !graph.IsWalkable(goal)) return Outcome::NotFound;
    Prepare(count);

    const int width = graph.Width();
    const int gx = graph.NodeX(goal), gy = graph.NodeY(goal);
    for (int d = 0; d < GridGraph::kDirections; ++d)
        offsets[d] = GridGraph::kDirX[d] + GridGraph::kDirY[d] * width;
    const uint32_t openTag = searchId << 4, closedTag = openTag | kClosedBit;
    NodeState* st = states.data();

    uint32_t h0 = Heuristic(graph.NodeX(start) - gx, graph.NodeY(start) - gy);
    st[start] = NodeState{0, openTag};
    level.push_back(uint64_t(h0) << 32 | uint32_t(start));
    levelF = h0;
    // The reached node nearest the goal, for partial routes.
    int nearest = start;
    uint32_t nearestH = h0, nearestG = 0;

    while (!level.empty() || NextLevel()) {
        std::pop_heap(level.begin(), level.end(), std::greater<>{});
        const uint64_t top = level.back();
        level.pop_back();
        const int n = int(uint32_t(top));
        const uint32_t h = uint32_t(top >> 32);
        NodeState& ns = st[n];
        if ((ns.tag & kSeenMask) == closedTag) continue;  // expanded once, whatever the queue holds
        ns.tag |= kClosedBit;
        ++lastExpanded;
        // Tested when the goal is taken from the queue, not when first reached, because a cheaper
        // way to it may still be waiting.
        if (n == goal) {
            lastCost = ns.g;
            Trace(start, goal, nodes);
            return Outcome::Found;
        }
        if (h < nearestH || (h == nearestH && ns.g < nearestG)) {
            nearest = n;
            nearestH = h;
            nearestG = ns.g;
        }

        uint32_t mask = graph.Connections(n);
        // Offsets from the goal are worked out once per node, so each neighbour's estimate needs
        // no division.
        const int dx0 = n % width - gx, dy0 = n / width - gy;
        while (mask) {
            const int d = __builtin_ctz(mask);
            mask &= mask - 1;
            const int m = n + offsets[d];
            NodeState& ms = st[m];
            const uint32_t g = ns.g + (d < 4 ? kStraightCost : kDiagonalCost);
            const uint32_t seen = ms.tag & kSeenMask;
            if (seen == closedTag) continue;  // the heuristic is consistent: closed is final
            if (seen == openTag && g >= ms.g) continue;
            // A cheaper way overwrites cost and direction in place; the older queue entry stays
            // and is skipped later.
            ms.g = g;
            ms.tag = openTag | uint32_t(d);
            const uint32_t hm = Heuristic(dx0 + GridGraph::kDirX[d], dy0 + GridGraph::kDirY[d]);
            const uint32_t f = g + hm;
            if (f == levelF) {  // a move along a best route keeps the total: taken within this level
                level.push_back(uint64_t(hm) << 32 | uint32_t(m));
                std::push_heap(level.begin(), level.end(), std::greater<>{});
            } else {
                // A straight step directly away from the goal adds 1000 to the cost and 1000 to
                // the estimate, landing 2000 slots ahead.
                const uint32_t slot = f & (kRingSize - 1);
                // The new entry goes to the front of its bucket's list. Links are indices, which
                // stay valid when the vector grows.
                pending.push_back({m, bucketHead[slot]});
                bucketHead[slot] = int32_t(pending.size() - 1);
                bucketUsed[slot / 64] |= uint64_t(1) << (slot % 64);
            }
        }
    }
    // Reached only after everything connected to the start has been expanded, so nearest is final.
    if (!allowPartial) return Outcome::NotFound;
    lastCost = nearestG;
    Trace(start, nearest, nodes);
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
    // A partial request is searched even across regions, since the reachable node closest to the
    // goal is still needed.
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
    // When both points share one node the loop is skipped, yet two waypoints result; the extra
    // reserved place covers this.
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
