#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A rectangular grid of square nodes over the battlefield, the graph routes are searched on.
/// Node (x, y) with x in [0, width) along world +x and y in [0, depth) along world +y; its index
/// is x + y * width. The grid is centred on `Center()`: node (0, 0) is the lower-left one.
class GridGraph {
public:
    /// Answers whether an obstacle covers the square node of the given centre and side.
    using BlockedQuery = std::function<bool(Vector2 nodeCentre, float nodeSize)>;

    /// Move directions, in the order the search tries them; bit i of Connections() is move i.
    static constexpr int kDirections = 8;
    static constexpr int kDirX[kDirections] = {1, 0, -1, 0, 1, -1, -1, 1};
    static constexpr int kDirY[kDirections] = {0, 1, 0, -1, 1, 1, -1, -1};
    /// Largest grid accepted, in nodes (about 4096 x 4096).
    static constexpr int64_t kMaxNodes = int64_t(1) << 24;

    GridGraph() = default;
    GridGraph(Vector2 center, int width, int depth, float nodeSize);

    /// Resizes the grid (width and depth in nodes, node side in world units). Every node is
    /// walkable until the next scan. Refuses, with a logged error, sizes below one node, grids
    /// larger than kMaxNodes and node sizes that are not positive finite numbers.
    bool SetDimensions(int width, int depth, float nodeSize);
    /// Moves the grid; the walkable flags stay as they are until the next scan.
    void SetCenter(Vector2 center);

    Vector2 Center() const { return center; }
    int Width() const { return width; }
    int Depth() const { return depth; }
    float NodeSize() const { return nodeSize; }
    int NodeCount() const { return width * depth; }
    bool Empty() const { return NodeCount() == 0; }

    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < depth; }
    int NodeIndex(int x, int y) const { return x + y * width; }
    int NodeX(int index) const { return index % width; }
    int NodeY(int index) const { return index / width; }
    /// World position of a node's centre.
    Vector2 NodeCentre(int x, int y) const;
    Vector2 NodePosition(int index) const { return NodeCentre(NodeX(index), NodeY(index)); }
    /// The node that contains a world point; false (x and y untouched) when the point is off the grid.
    bool WorldToNode(Vector2 point, int& x, int& y) const;
    /// The node that contains a world point, or -1 off the grid.
    int NodeAt(Vector2 point) const;
    /// The world rectangle the grid covers.
    Rect Bounds() const;

    bool IsWalkable(int index) const { return walkable[size_t(index)] != 0; }
    bool IsWalkable(int x, int y) const { return IsInside(x, y) && IsWalkable(NodeIndex(x, y)); }
    /// Changes one node; the moves of it and of its neighbours follow.
    void SetWalkable(int x, int y, bool value);
    int WalkableCount() const;

    /// Marks every node walkable, then blocked where the query says an obstacle covers it.
    /// An empty query leaves every node walkable.
    void Scan(const BlockedQuery& blockedQuery);
    /// The same for the nodes whose squares overlap a world rectangle only (an obstacle that fell
    /// or was put down); the rest of the grid keeps its flags.
    void ScanArea(const BlockedQuery& blockedQuery, Rect area);

    /// The allowed moves out of a node, one bit per direction (see kDirX/kDirY). A diagonal move
    /// needs both nodes beside it walkable too, so a route never cuts the corner of a blocked node.
    uint8_t Connections(int index) const { return connections[size_t(index)]; }

    /// The node nearest to a world point, its centre no farther than maxDistance (world units)
    /// from the point, or -1. With walkableOnly it is the nearest walkable node (a point on a
    /// blocked or off-grid node is moved to it); ties go to the lower index.
    int GetNearest(Vector2 point, bool walkableOnly, float maxDistance) const;

    /// Connected region of a walkable node (nodes that reach each other share one); 0 for a
    /// blocked node. Two nodes in different regions have no route between them.
    uint32_t Area(int index) const;

private:
    void RebuildConnections(int x0, int y0, int x1, int y1);
    uint8_t ComputeConnections(int x, int y) const;
    void RebuildAreas() const;

    Vector2 center;
    int width = 0;
    int depth = 0;
    float nodeSize = 1.0f;
    std::vector<uint8_t> walkable;
    std::vector<uint8_t> connections;
    mutable std::vector<uint32_t> areas;
    mutable std::vector<int> areaStack;  // the region fill's open nodes
    mutable bool areasDirty = true;
};

}  // namespace engine
