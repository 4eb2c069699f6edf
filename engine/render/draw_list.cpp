/*
 * Splits a quad into triangles 0-1-2 and 0-2-3, which share a diagonal and keep the corners'
 * winding.
 */
#include "engine/render/draw_list.h"

namespace engine {

void AppendQuad(DrawCommand& cmd, const Vector2 c[4], const Vector2 uv[4], Color color) {
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) cmd.vertices.push_back({c[i], uv[i], color});
}

}  // namespace engine
