#pragma once

#include <string>
#include <vector>

#include "engine/pathfinding/grid_graph.h"

namespace pathfinding_test {

/// A small grid drawn in text, top row first: '#' blocked, anything else walkable; 'S' and 'G'
/// mark a start and a goal. Node size 1 and node (x, y) centred on (x + 0.5, y + 0.5).
struct AsciiGrid {
    engine::GridGraph graph;
    int start = -1;
    int goal = -1;

    explicit AsciiGrid(const std::vector<std::string>& rows) {
        int depth = int(rows.size());
        int width = int(rows.front().size());
        graph.SetCenter({0.5f * float(width), 0.5f * float(depth)});
        graph.SetDimensions(width, depth, 1.0f);
        for (int r = 0; r < depth; ++r) {
            int y = depth - 1 - r;
            for (int x = 0; x < width; ++x) {
                char c = rows[size_t(r)][size_t(x)];
                graph.SetWalkable(x, y, c != '#');
                if (c == 'S') start = graph.NodeIndex(x, y);
                if (c == 'G') goal = graph.NodeIndex(x, y);
            }
        }
    }

    engine::Vector2 Centre(int index) const { return graph.NodePosition(index); }
};

}  // namespace pathfinding_test
