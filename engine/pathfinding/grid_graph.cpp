/*
 * Keeps a rectangular grid of walkable and blocked nodes, and answers which node a point falls in,
 * which is nearest and which nodes can reach each other. Three layers build on one another:
 * walkable flags, a connection mask per node derived from them, and region numbers derived from
 * the masks. A change to the flags must rebuild the masks around it at once and set areasDirty;
 * the regions are refilled only when Area is next asked.
 */
#include "engine/pathfinding/grid_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {

GridGraph::GridGraph(Vector2 center_, int width_, int depth_, float nodeSize_) : center(center_) {
    SetDimensions(width_, depth_, nodeSize_);
}

// Both checks come before any write, so a refused call leaves the old grid intact. An accepted one
// makes all nodes walkable, discarding earlier scans.
bool GridGraph::SetDimensions(int width_, int depth_, float nodeSize_) {
    // Multiplied in 64 bits: 65536 x 65536 would not fit in 32 and could slip under the limit.
    if (width_ < 1 || depth_ < 1 || int64_t(width_) * int64_t(depth_) > kMaxNodes) {
        Debug::LogError(Debug::Format("GridGraph: refused a grid of ", width_, " x ", depth_, " nodes"));
        return false;
    }
    if (!std::isfinite(nodeSize_) || nodeSize_ <= 0.0f) {
        Debug::LogError(Debug::Format("GridGraph: refused the node size ", nodeSize_));
        return false;
    }
    width = width_;
    depth = depth_;
    nodeSize = nodeSize_;
    walkable.assign(size_t(NodeCount()), 1);
    connections.assign(size_t(NodeCount()), 0);
    RebuildConnections(0, 0, width - 1, depth - 1);
    areasDirty = true;
    return true;
}

// Moves the grid without looking at the world again: the flags stay with their nodes, so a Scan is
// needed for them to match the new place.
void GridGraph::SetCenter(Vector2 c) { center = c; }

// With centre 0, width 4 and node size 1, the column centres are -1.5, -0.5, 0.5 and 1.5.
Vector2 GridGraph::NodeCentre(int x, int y) const {
    return {center.x + (float(x) + 0.5f - 0.5f * float(width)) * nodeSize,
            center.y + (float(y) + 0.5f - 0.5f * float(depth)) * nodeSize};
}

bool GridGraph::WorldToNode(Vector2 p, int& x, int& y) const {
    if (Empty()) return false;
    // Floor in double so a point just inside the far edge does not round onto it.
    double fx = (double(p.x) - double(center.x)) / double(nodeSize) + 0.5 * width;
    double fy = (double(p.y) - double(center.y)) / double(nodeSize) + 0.5 * depth;
    // The far edges are excluded. In a grid 4 wide, 3.99 gives column 3 and 4.0 is outside. The
    // values are non-negative past this test, so the casts below round down; on failure x and y
    // are left unset.
    if (!(fx >= 0.0 && fy >= 0.0 && fx < double(width) && fy < double(depth))) return false;  // NaN too
    x = int(fx);
    y = int(fy);
    return true;
}

int GridGraph::NodeAt(Vector2 p) const {
    int x, y;
    return WorldToNode(p, x, y) ? NodeIndex(x, y) : -1;
}

Rect GridGraph::Bounds() const {
    float w = float(width) * nodeSize, h = float(depth) * nodeSize;
    return {center.x - 0.5f * w, center.y - 0.5f * h, w, h};
}

void GridGraph::SetWalkable(int x, int y, bool value) {
    if (!IsInside(x, y)) return;
    uint8_t v = value ? 1 : 0;
    if (walkable[size_t(NodeIndex(x, y))] == v) return;
    walkable[size_t(NodeIndex(x, y))] = v;
    // A mask depends on nodes at most one step away, so the 3 x 3 block around the change is
    // enough.
    RebuildConnections(x - 1, y - 1, x + 1, y + 1);
    areasDirty = true;
}

int GridGraph::WalkableCount() const {
    int n = 0;
    for (uint8_t w : walkable) n += w;
    return n;
}

void GridGraph::Scan(const BlockedQuery& blockedQuery) {
    for (int y = 0; y < depth; ++y)
        for (int x = 0; x < width; ++x)
            walkable[size_t(NodeIndex(x, y))] =
                (blockedQuery && blockedQuery(NodeCentre(x, y), nodeSize)) ? 0 : 1;
    RebuildConnections(0, 0, width - 1, depth - 1);
    areasDirty = true;
}

// Rescans only the nodes the rectangle reaches, for a local change such as a removed obstacle. A
// rectangle that merely touches the grid's edge still counts.
void GridGraph::ScanArea(const BlockedQuery& blockedQuery, Rect area) {
    if (Empty() || !(area.width >= 0.0f) || !(area.height >= 0.0f)) return;  // NaN too
    Rect grid = Bounds();
    if (area.x > grid.x + grid.width || area.x + area.width < grid.x || area.y > grid.y + grid.height ||
        area.y + area.height < grid.y)
        return;
    // The node columns and rows the rectangle reaches, clamped to the grid.
    auto index = [&](float at, float origin, int count) {
        // Clamped while still a double, so a far-off coordinate cannot overflow the cast. With the
        // grid starting at -2 and node size 1, an area from -0.5 to 0.7 covers columns 1 to 2.
        return int(std::clamp(std::floor((double(at) - origin) / nodeSize), 0.0, double(count - 1)));
    };
    int x0 = index(area.x, grid.x, width), x1 = index(area.x + area.width, grid.x, width);
    int y0 = index(area.y, grid.y, depth), y1 = index(area.y + area.height, grid.y, depth);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            walkable[size_t(NodeIndex(x, y))] =
                (blockedQuery && blockedQuery(NodeCentre(x, y), nodeSize)) ? 0 : 1;
    // One node wider on each side, because neighbours outside the area hold bits that point into
    // it.
    RebuildConnections(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
    areasDirty = true;
}

// Bit d stands for direction d, the first four being straight and the rest diagonal. A diagonal
// needs both straight neighbours open, so a route cannot cut a blocked corner.
uint8_t GridGraph::ComputeConnections(int x, int y) const {
    if (!IsWalkable(x, y)) return 0;
    uint8_t mask = 0;
    for (int d = 0; d < 4; ++d)
        if (IsWalkable(x + kDirX[d], y + kDirY[d])) mask |= uint8_t(1u << d);
    for (int d = 4; d < kDirections; ++d) {
        int dx = kDirX[d], dy = kDirY[d];
        if (IsWalkable(x + dx, y + dy) && IsWalkable(x + dx, y) && IsWalkable(x, y + dy))
            mask |= uint8_t(1u << d);
    }
    return mask;
}

void GridGraph::RebuildConnections(int x0, int y0, int x1, int y1) {
    // Callers may pass ranges reaching past the edge, as SetWalkable does at a border node.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width - 1);
    y1 = std::min(y1, depth - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) connections[size_t(NodeIndex(x, y))] = ComputeConnections(x, y);
}

// Searches square rings outward from the start node and stops once no farther ring can win.
// Returns -1 when nothing suitable lies within maxDistance.
int GridGraph::GetNearest(Vector2 p, bool walkableOnly, float maxDistance) const {
    if (Empty() || std::isnan(p.x) || std::isnan(p.y) || std::isnan(maxDistance) || maxDistance < 0)
        return -1;
    // Start from the node under the point, or the edge node nearest to an off-grid point.
    double fx = (double(p.x) - double(center.x)) / double(nodeSize) + 0.5 * width;
    double fy = (double(p.y) - double(center.y)) / double(nodeSize) + 0.5 * depth;
    int kx = int(std::clamp(std::floor(fx), 0.0, double(width - 1)));
    int ky = int(std::clamp(std::floor(fy), 0.0, double(depth - 1)));
    double limit = double(maxDistance);
    double bestDist2 = limit * limit;
    int best = -1;
    auto consider = [&](int x, int y) {
        int index = NodeIndex(x, y);
        if (walkableOnly && !IsWalkable(index)) return;
        Vector2 c = NodeCentre(x, y);
        double dx = double(c.x) - p.x, dy = double(c.y) - p.y;
        double d2 = dx * dx + dy * dy;
        // A node exactly at maxDistance is accepted while nothing has been found. Equal distances
        // go to the lower index, so the answer does not depend on visiting order.
        if (d2 < bestDist2 || (d2 == bestDist2 && (best < 0 || index < best))) {
            bestDist2 = d2;
            best = index;
        }
    };
    Vector2 kc = NodeCentre(kx, ky);
    double startOffset = std::sqrt(double(kc.x - p.x) * (kc.x - p.x) + double(kc.y - p.y) * (kc.y - p.y));
    int maxRing = std::max(width, depth);
    for (int r = 0; r <= maxRing; ++r) {
        // Every centre on ring r lies at least r node sizes from the start node's centre.
        double lowerBound = double(r) * nodeSize - startOffset;
        // With node size 1 and the point 0.3 from the start centre, ring 2 is at least 1.7 away,
        // so a best of 1.5 ends the search. An equal bound continues, as a tie may have a lower
        // index.
        if (lowerBound > 0 && lowerBound * lowerBound > bestDist2) break;
        int ylo = std::max(ky - r, 0), yhi = std::min(ky + r, depth - 1);
        for (int y = ylo; y <= yhi; ++y) {
            // The ring's first and last rows are walked in full; rows between contribute only
            // their two end nodes.
            if (y == ky - r || y == ky + r) {
                for (int x = std::max(kx - r, 0); x <= std::min(kx + r, width - 1); ++x) consider(x, y);
            } else {
                if (kx - r >= 0) consider(kx - r, y);
                if (r > 0 && kx + r < width) consider(kx + r, y);
            }
        }
    }
    return best;
}

// Blocked nodes give 0. Numbers may change with a rebuild, so compare only values read from the
// same state. Though const, this can write the cached regions, and so is not a pure read for
// threads sharing the grid.
uint32_t GridGraph::Area(int index) const {
    if (areasDirty) RebuildAreas();
    return areas[size_t(index)];
}

void GridGraph::RebuildAreas() const {
    areas.assign(size_t(NodeCount()), 0);
    // Kept between rebuilds: a fallen obstacle rebuilds the regions in the middle of a fight.
    std::vector<int>& stack = areaStack;
    stack.clear();
    stack.reserve(size_t(NodeCount()));  // the most a fill can hold open
    uint32_t next = 1;
    for (int start = 0; start < NodeCount(); ++start) {
        if (!IsWalkable(start) || areas[size_t(start)] != 0) continue;
        // Straight moves alone decide who meets whom: a diagonal move is only allowed where both
        // straight neighbours are open, so it never joins two regions.
        areas[size_t(start)] = next;
        stack.push_back(start);
        while (!stack.empty()) {
            int n = stack.back();
            stack.pop_back();
            uint8_t mask = connections[size_t(n)];
            int x = NodeX(n), y = NodeY(n);
            for (int d = 0; d < 4; ++d) {
                if (!(mask & (1u << d))) continue;
                int m = NodeIndex(x + kDirX[d], y + kDirY[d]);
                if (areas[size_t(m)] == 0) {
                    // Marked when pushed, not when popped, so a node enters the stack at most once
                    // and the reserved size is enough.
                    areas[size_t(m)] = next;
                    stack.push_back(m);
                }
            }
        }
        ++next;
    }
    areasDirty = false;
}

}  // namespace engine
