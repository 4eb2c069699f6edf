#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

/// Rasterises a RenderFrame with one SDL renderer (a window's or an offscreen surface's). Keeps
/// the textures of the sprites it has drawn and of recent text; a picture that cannot be loaded
/// is drawn as a magenta box and logged once.
class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void Draw(const RenderFrame& frame);

    /// How a block that may shrink is drawn: its line height and whether it breaks into lines.
    struct FittedText {
        float pixelSize = 0.0f;
        bool wrap = false;
        /// The text fits its box so.
        bool fits = true;
    };
    /// Shrinks an unwrapped block that does not fit its box down to its readable size; then breaks
    /// it into lines, shrinking further only when even the lines do not fit.
    FittedText Fit(const TextBlock& block);
    /// Drops every cached texture (after the asset root changed).
    void ClearCache();
    size_t CachedTextureCount() const { return textures.size(); }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
    };
    using FontKey = std::tuple<std::string, int, bool, bool, int>;  // file, size, bold, italic, outline

    SDL_Texture* Texture(const std::string& path);
    TTF_Font* Font(const std::string& file, int size, bool bold, bool italic, int outline);
    const TextTexture* TextImage(TTF_Font* font, const FontKey& key, const std::string& text);
    void DrawTriangles(const DrawCommand& cmd, int height);
    void DrawText(const TextBlock& block, int height);
    /// The share of its size at which an unwrapped block fits its box (1 when it fits already).
    float FitScale(const TextBlock& block);
    /// Broken into lines at spaces, the block fits its box (every word within its width).
    bool FitsWrapped(const TextBlock& block);
    void EvictText();

    SDL_Renderer* renderer;
    std::map<std::string, SDL_Texture*> textures;  // nullptr: failed to load
    std::map<FontKey, TTF_Font*> fonts;
    std::map<std::pair<FontKey, std::string>, TextTexture> texts;
    std::set<std::string> reported;
    int64_t frameNumber = 0;
    bool smooth = true;
    bool ttfReady = false;
};

}  // namespace engine::sdl
