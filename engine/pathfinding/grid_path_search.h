#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class GridGraph;
struct Path;

/// Settings of a route request.
struct PathSearchSettings {
    /// A start or end point on a blocked or off-grid node moves to the nearest walkable node whose
    /// centre is at most this far (world units); beyond that the request fails.
    float maxNearestNodeDistance = 100.0f;
    /// When the end cannot be reached: false answers an error; true answers the route to the
    /// reachable node nearest to the end (state Partial).
    bool calculatePartial = false;
};

/// A* over a GridGraph: eight moves (straight cost 1, diagonal √2, in thousandths), the octile
/// distance as heuristic, ties broken by lower estimate then lower node index so equal requests
/// give equal routes. The working storage is kept between searches; a search allocates nothing
/// once it has grown to the grid's size and to the longest open list it has needed.
class GridPathSearch {
public:
    static constexpr uint32_t kStraightCost = 1000;
    static constexpr uint32_t kDiagonalCost = 1414;

    enum class Outcome { Found, Partial, NotFound };

    /// Searches between two walkable nodes and writes the route's nodes (start first) to `nodes`.
    /// With allowPartial an unreachable goal gives the route to the reached node nearest to it.
    Outcome Search(const GridGraph& graph, int start, int goal, std::vector<int>& nodes,
                   bool allowPartial = false);

    /// Answers a whole request in world coordinates: snaps its points to walkable nodes, searches
    /// and fills the path's waypoints, or fails it with a reason.
    void Compute(const GridGraph& graph, Path& path, const PathSearchSettings& settings = {});

    /// Cost of the last route found, in thousandths of a node side.
    uint32_t LastCost() const { return lastCost; }
    /// Nodes taken off the open list by the last search.
    int LastExpanded() const { return lastExpanded; }

    /// The octile distance between two nodes, in the search's cost units.
    static uint32_t Heuristic(int dx, int dy);

private:
    struct NodeState {
        uint32_t g;
        // searchId << 4 once seen in that search, | 8 once closed, | the direction (0-7) of the
        // move that reached it, so the parent needs no field of its own.
        uint32_t tag;
    };
    /// An entry of a bucket's list: an open node, the next entry of that bucket or -1.
    struct Pending {
        int32_t node;
        int32_t next;
    };
    /// Buckets of the open totals above the current one, by total modulo this size. One move
    /// raises the total by at most twice its cost, so the open totals span less than 2 * 1414
    /// above the current one and a bucket never mixes two totals.
    static constexpr uint32_t kRingSize = 4096;
    static_assert(kRingSize > 2 * kDiagonalCost && (kRingSize & (kRingSize - 1)) == 0);

    void Prepare(int nodeCount);
    bool NextLevel();
    void Trace(int start, int end, std::vector<int>& nodes) const;

    std::vector<NodeState> states;
    // The open nodes whose total is the lowest one, levelF, as a min-heap of (h << 32 | node):
    // within a total the search prefers the node nearer the goal, then the lower index.
    std::vector<uint64_t> level;
    uint32_t levelF = 0;
    // The open nodes of higher totals: per bucket a list threaded through `pending`.
    std::vector<Pending> pending;
    std::vector<int32_t> bucketHead;           // first entry of each bucket, or -1
    uint64_t bucketUsed[kRingSize / 64] = {};  // bit set while a bucket's list is not empty
    int offsets[8] = {};                       // index step of each move on the grid last searched
    uint32_t searchId = 0;
    uint32_t lastCost = 0;
    int lastExpanded = 0;
};

}  // namespace engine
