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

struct BakedCopies;

/// Rasterises a RenderFrame with one SDL renderer (a window's or an offscreen surface's). Keeps
/// the textures of the sprites it has drawn and of recent text; a picture that cannot be loaded
/// is drawn as a magenta box and logged once. A software rasteriser spends its time on pixels,
/// so what no pixel shows is not drawn: whatever lies under an opaque picture that fills a pass,
/// and opaque pictures are copied without blending.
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
    /// Rendered text kept for reuse: one texture per string, font, size, style and outline.
    size_t CachedTextCount() const { return texts.size(); }
    size_t CachedTextBytes() const { return textBytes; }
    /// The most text textures (and their pixel bytes) kept; past either the least recently drawn
    /// go first. Text unused for a couple of seconds goes anyway.
    void SetTextCacheLimit(size_t count, size_t bytes);
    /// Clears and draw commands left out of the last frame because opaque drawing after them
    /// covers them (tests check what was left out).
    size_t SkippedDrawCount() const { return skippedDraws; }
    /// Off: every command is drawn, blended, as it comes (the reference the shortcuts must match).
    void SetShortcuts(bool on) { shortcuts = on; }
    /// Pictures kept scaled to their drawn size (SDL's own software renderer only).
    size_t BakedPictureCount() const;

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
        size_t Bytes() const { return size_t(width) * size_t(height) * 4; }
    };
    struct Picture {
        SDL_Texture* texture = nullptr;  // nullptr: failed to load
        int width = 0, height = 0;
        bool opaque = false;  // every pixel fully opaque
        bool white = false;   // every pixel opaque white: drawing it is drawing its tint
    };
    using FontKey = std::tuple<std::string, int, bool, bool, int>;  // file, size, bold, italic, outline
    using TextKey = std::pair<FontKey, std::string>;

    const Picture* Texture(const std::string& path);
    /// The draw command paints every pixel of the clip rectangle (SDL coordinates) opaquely.
    bool CoversOpaquely(const DrawCommand& cmd, const SDL_Rect& clip, int height);
    TTF_Font* Font(const std::string& file, int size, bool bold, bool italic, int outline);
    const TextTexture* TextImage(TTF_Font* font, const FontKey& key, const std::string& text);
    void DrawTriangles(const DrawCommand& cmd, int height);
    void DrawText(const TextBlock& block, int height);
    /// The share of its size at which an unwrapped block fits its box (1 when it fits already).
    float FitScale(const TextBlock& block);
    /// Broken into lines at spaces, the block fits its box (every word within its width).
    bool FitsWrapped(const TextBlock& block);
    void EvictText();
    /// Drops the least recently drawn text past the limits, never `keep`.
    void EvictTextOverLimit(const TextKey* keep);

    SDL_Renderer* renderer;
    std::map<std::string, Picture> textures;
    std::map<FontKey, TTF_Font*> fonts;
    std::map<TextKey, TextTexture> texts;
    size_t textBytes = 0;
    size_t textLimitCount = 1024;
    size_t textLimitBytes = size_t(64) << 20;
    size_t skippedDraws = 0;
    bool shortcuts = true;
    std::unique_ptr<BakedCopies> baked;  // nullptr: the renderer needs none
    std::set<std::string> reported;
    int64_t frameNumber = 0;
    bool smooth = true;
    bool ttfReady = false;
};

}  // namespace engine::sdl
