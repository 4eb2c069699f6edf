#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
struct UiDrawContext;

/// Turns the live scene into draw commands, with no window involved (tests read them; the SDL
/// backend rasterises them). For the current Screen size: a black full-screen clear, then every
/// active camera by depth (its background, the sprites, trails, particles, world text and
/// world-space canvases sorted by sortingOrder, then the canvases on that camera), then the
/// overlay canvases by sortingOrder.
class FrameBuilder {
public:
    static RenderFrame Build();
    /// The draw commands of one interface tree.
    static void DrawCanvasTree(Canvas& canvas, UiDrawContext& ctx);
};

}  // namespace engine
