/*
 * Renders the current scene without a window: FrameBuilder's frame is drawn by a software renderer
 * into a surface in memory, which is saved as a PNG. A width or height of 0 or less falls back to
 * the screen's own, and the result is false when a surface, renderer or file cannot be made.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_frame_renderer.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

bool RenderToPng(const std::string& file, int width, int height) {
    int w = width > 0 ? width : Screen::width, h = height > 0 ? height : Screen::height;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Debug::LogError(Debug::Format("Offscreen render: no surface (", SDL_GetError(), ")"));
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(Debug::Format("Offscreen render: no software renderer (", SDL_GetError(), ")"));
        SDL_FreeSurface(surface);
        return false;
    }
    // Lay out and draw at the picture's size, then put the screen back.
    int savedW = Screen::width, savedH = Screen::height;
    bool savedFull = Screen::fullScreen;
    Screen::SetResolution(w, h, savedFull);
    bool ok;
    {
        // Scoped so that its cached textures are destroyed before the SDL renderer that owns them.
        FrameRenderer frames(renderer);
        frames.Draw(FrameBuilder::Build());
        // SDL may batch draw calls; presenting flushes them into the surface before it is saved.
        SDL_RenderPresent(renderer);
        ok = IMG_SavePNG(surface, file.c_str()) == 0;
        if (!ok)
            Debug::LogError(
                Debug::Format("Offscreen render: could not write '", file, "' (", SDL_GetError(), ")"));
    }
    Screen::SetResolution(savedW, savedH, savedFull);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine::sdl
