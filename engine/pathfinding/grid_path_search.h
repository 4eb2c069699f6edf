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
/// once it has grown to the grid's size.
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
        uint32_t h;
        int32_t parent;
        uint32_t stamp;  // 2 * search id when seen in that search, + 1 once closed
    };
    struct OpenEntry {
        uint64_t key;  // f in the high half, h in the low half
        int32_t node;
    };

    void Prepare(int nodeCount);
    void Trace(int goal, std::vector<int>& nodes) const;

    std::vector<NodeState> states;
    std::vector<OpenEntry> open;
    uint32_t searchId = 0;
    uint32_t lastCost = 0;
    int lastExpanded = 0;
};

}  // namespace engine
