#include "engine/sdl/sdl_frame_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/media_files.h"
#include "engine/render/quality_settings.h"

namespace engine::sdl {
namespace {

// Clamps before scaling, so a colour above 1 gives 255 instead of wrapping round in the 8-bit
// result. 0.5 becomes 127.5 and rounds to 128.
Uint8 Byte(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Flips y only: in a frame 600 high, a vertex at y 150 lands at SDL y 450. Picture coordinates
// pass through unchanged.
SDL_Vertex ToSdl(const DrawVertex& v, int height) {
    SDL_Vertex s;
    s.position = {v.position.x, float(height) - v.position.y};
    s.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    s.tex_coord = {v.uv.x, v.uv.y};
    return s;
}

// Opens the file through SDL's own file layer, the one SDL_ttf also uses to open a font by name,
// so both look in the same places.
bool FileExists(const std::string& f) {
    SDL_RWops* rw = SDL_RWFromFile(f.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Whether every pixel of a picture is fully opaque, and whether every one is opaque white.
void ScanPixels(SDL_Surface* s, bool& opaque, bool& white) {
    opaque = white = false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    bool allOpaque = true, allWhite = true;
    if (SDL_LockSurface(argb) == 0) {
        for (int y = 0; y < argb->h && allOpaque; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                size_t(y) * size_t(argb->pitch));
            for (int x = 0; x < argb->w; ++x) {
                allOpaque = allOpaque && (row[x] >> 24) == 0xFF;
                allWhite = allWhite && row[x] == 0xFFFFFFFFu;
            }
        }
        SDL_UnlockSurface(argb);
        opaque = allOpaque && argb->w > 0 && argb->h > 0;
        white = opaque && allWhite;
    }
    SDL_FreeSurface(argb);
}

// A textured quad (corners in SDL coordinates: lower-left, lower-right, upper-right, upper-left
// as seen by the game) as one turned, flipped rectangle copy when it is one: exact on every
// renderer, with no seam between two triangles.
struct QuadCopy {
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    int flip = SDL_FLIP_NONE;
    SDL_Color color{};
    bool empty = false;  // nothing of the picture shows
};

// False when the quad is skewed or its picture coordinates do not map a rectangle, so the caller
// draws triangles instead.
bool AsCopy(int tw, int th, const SDL_Vertex v[4], QuadCopy& out) {
    const SDL_FPoint &p0 = v[0].position, &p1 = v[1].position, &p2 = v[2].position, &p3 = v[3].position;
    float ex = p1.x - p0.x, ey = p1.y - p0.y, fx = p3.x - p0.x, fy = p3.y - p0.y;
    float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
    if (w < 0.5f || h < 0.5f) return false;
    if (std::fabs(ex * fx + ey * fy) > 0.01f * w * h) return false;  // not square-cornered
    if (!Near(p2.x, p1.x + fx, 0.5f) || !Near(p2.y, p1.y + fy, 0.5f)) return false;
    const SDL_FPoint &t0 = v[0].tex_coord, &t1 = v[1].tex_coord, &t2 = v[2].tex_coord, &t3 = v[3].tex_coord;
    if (!Near(t0.y, t1.y, 1e-4f) || !Near(t0.x, t3.x, 1e-4f) || !Near(t2.x, t1.x, 1e-4f) ||
        !Near(t2.y, t3.y, 1e-4f))
        return false;
    for (int i = 1; i < 4; ++i)
        if (v[i].color.r != v[0].color.r || v[i].color.g != v[0].color.g || v[i].color.b != v[0].color.b ||
            v[i].color.a != v[0].color.a)
            return false;
    float u0 = std::min(t0.x, t1.x), u1 = std::max(t0.x, t1.x), q0 = std::min(t0.y, t3.y),
          q1 = std::max(t0.y, t3.y);
    out.src = {int(std::lround(u0 * tw)), int(std::lround(q0 * th)), int(std::lround((u1 - u0) * tw)),
               int(std::lround((q1 - q0) * th))};
    out.empty = out.src.w <= 0 || out.src.h <= 0;
    out.flip = SDL_FLIP_NONE;
    if (t0.x > t1.x) out.flip |= SDL_FLIP_HORIZONTAL;
    if (t3.y > t0.y) out.flip |= SDL_FLIP_VERTICAL;
    // The upper edge should lie counter-clockwise of the lower one; a mirrored quad flips.
    if (ex * fy - ey * fx > 0) out.flip ^= SDL_FLIP_VERTICAL;
    SDL_FPoint centre{(p0.x + p2.x) / 2, (p0.y + p2.y) / 2};
    out.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
    out.angle = std::atan2(ey, ex) * 180.0 / M_PI;
    out.color = v[0].color;
    return true;
}

}  // namespace

// SDL's own software renderer scales a picture that reaches past the screen's edge into a new
// surface of its whole drawn size at every copy, then copies what shows: for a battle view's
// ground that is tens of megabytes a frame. Such pictures are scaled once, the same way, into a
// texture of that size and copied unscaled from then on (the same pixels).
struct BakedCopies {
    struct Baked {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        int64_t lastUsed = 0;
    };
    using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int, int>;  // picture, part, size, scaling
    std::map<Key, Baked> kept;
    size_t bytes = 0;
    int64_t frame = 0;
    static constexpr size_t kMaxBytes = size_t(160) << 20;

    ~BakedCopies() { Clear(); }
    void Clear() {
        for (auto& [k, b] : kept) SDL_DestroyTexture(b.texture);
        kept.clear();
        bytes = 0;
    }
    void Evict() {
        for (auto it = kept.begin(); it != kept.end();) {
            if (frame - it->second.lastUsed > 120) {
                bytes -= it->second.bytes;
                SDL_DestroyTexture(it->second.texture);
                it = kept.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The picture scaled to the copy's size, when SDL would scale it anew for this copy.
    SDL_Texture* For(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst) {
        // The whole pixels SDL's software renderer copies to.
        const SDL_Rect to{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(r, &outW, &outH);
        if (to.w <= 0 || to.h <= 0 || (to.w == src.w && to.h == src.h)) return nullptr;
        if (to.x >= 0 && to.y >= 0 && to.x + to.w <= outW && to.y + to.h <= outH) return nullptr;
        if (SDL_GetRenderTarget(r) != nullptr) return nullptr;
        SDL_ScaleMode scale = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(tex, &scale);
        const Key key{tex, src.x, src.y, src.w, src.h, to.w, to.h, int(scale)};
        auto it = kept.find(key);
        if (it != kept.end()) {
            it->second.lastUsed = frame;
            return it->second.texture;
        }
        const size_t size = size_t(to.w) * size_t(to.h) * 4;
        if (bytes + size > kMaxBytes) return nullptr;
        Uint32 format = 0;
        SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr);
        SDL_Texture* b = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, to.w, to.h);
        if (!b) return nullptr;
        SDL_Rect clip;
        SDL_RenderGetClipRect(r, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(r);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(tex, &blend);
        Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
        SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
        SDL_GetTextureAlphaMod(tex, &ca);
        bool ok = SDL_SetRenderTarget(r, b) == 0;
        if (ok) {
            // As SDL scales it: the bare picture, neither tinted nor blended.
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            ok = SDL_RenderCopy(r, tex, &src, nullptr) == 0;
            SDL_SetRenderTarget(r, nullptr);
            SDL_SetTextureBlendMode(tex, blend);
            SDL_SetTextureColorMod(tex, cr, cg, cb);
            SDL_SetTextureAlphaMod(tex, ca);
        }
        SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        if (!ok) {
            SDL_DestroyTexture(b);
            return nullptr;
        }
        SDL_SetTextureScaleMode(b, scale);
        kept[key] = {b, size, frame};
        bytes += size;
        return b;
    }
};

namespace {

// An opaque picture in an opaque colour is copied without blending (the same pixels, without
// reading the ones under it); an unturned one takes the renderers' plain copy, which SDL's own
// software renderer does without building a turned copy of the picture first.
void DrawCopy(SDL_Renderer* r, SDL_Texture* tex, const QuadCopy& c, bool opaquePicture, bool shortcuts,
              BakedCopies* bake) {
    if (c.empty) return;
    // Only an unturned copy: a turned one is drawn with see-through corners around it.
    const bool unturned = c.angle == 0.0 && c.flip == SDL_FLIP_NONE;
    const bool opaque = shortcuts && unturned && opaquePicture && c.color.a == 255;
    SDL_SetTextureColorMod(tex, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(tex, c.color.a);
    if (opaque) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_Texture* scaled = shortcuts && unturned && bake ? bake->For(r, tex, c.src, c.dst) : nullptr;
    if (scaled) {
        SDL_SetTextureColorMod(scaled, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(scaled, c.color.a);
        SDL_SetTextureBlendMode(scaled, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(r, scaled, nullptr, &c.dst);
    } else if (shortcuts && unturned)
        SDL_RenderCopyF(r, tex, &c.src, &c.dst);
    else
        SDL_RenderCopyExF(r, tex, &c.src, &c.dst, c.angle, nullptr, SDL_RendererFlip(c.flip));
    if (opaque) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

bool CopyQuad(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex v[4], bool opaquePicture, bool shortcuts,
              BakedCopies* bake = nullptr) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    QuadCopy c;
    if (!AsCopy(tw, th, v, c)) return false;
    DrawCopy(r, tex, c, opaquePicture, shortcuts, bake);
    return true;
}

// A quad of a plain white picture is its tint: an unturned one is filled as a rectangle, which
// costs a software rasteriser no picture reads.
bool FillWhiteQuad(SDL_Renderer* r, const Vector2& size, const SDL_Vertex v[4]) {
    QuadCopy c;
    if (!AsCopy(int(size.x), int(size.y), v, c)) return false;
    if (c.empty) return true;
    if (c.angle != 0.0) return false;
    SDL_SetRenderDrawBlendMode(r, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(r, &c.dst);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return true;
}

// One piece of a laid-out line: a run's text between breaks.
struct Piece {
    std::string text;
    const TextRun* run;
    float width = 0, height = 0;
    float x = 0;
};
struct Line {
    std::vector<Piece> pieces;
    float width = 0, height = 0;
};

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* r) : renderer(r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0 && info.name && std::string(info.name) == "software" &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE))
        baked = std::make_unique<BakedCopies>();
    ttfReady = TTF_Init() == 0;  // counted: balanced by TTF_Quit in the destructor
    IMG_Init(IMG_INIT_PNG);
}

// Fonts have to be closed while SDL_ttf is still running, hence TTF_Quit comes last.
FrameRenderer::~FrameRenderer() {
    ClearCache();
    for (auto& [k, f] : fonts)
        if (f) TTF_CloseFont(f);
    fonts.clear();
    if (ttfReady) TTF_Quit();
}

size_t FrameRenderer::BakedPictureCount() const { return baked ? baked->kept.size() : 0; }

void FrameRenderer::ClearCache() {
    if (baked) baked->Clear();
    for (auto& [k, t] : textures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures.clear();
    for (auto& [k, t] : texts)
        if (t.texture) SDL_DestroyTexture(t.texture);
    texts.clear();
    textBytes = 0;
}

void FrameRenderer::SetTextCacheLimit(size_t count, size_t bytes) {
    textLimitCount = std::max<size_t>(count, 1);
    textLimitBytes = bytes;
    EvictTextOverLimit(nullptr);
}

const FrameRenderer::Picture* FrameRenderer::Texture(const std::string& path) {
    auto it = textures.find(path);
    if (it == textures.end()) {
        Picture pic;
        std::string file = MediaFiles::Resolve(path, ".png");
        SDL_Surface* s = IMG_Load(file.c_str());
        if (s) {
            pic.texture = SDL_CreateTextureFromSurface(renderer, s);
            pic.width = s->w;
            pic.height = s->h;
            ScanPixels(s, pic.opaque, pic.white);
            SDL_FreeSurface(s);
        }
        if (pic.texture)
            SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
        else if (reported.insert(path).second)
            Debug::LogWarning("Sprite could not be loaded: '" + file + "' (" + SDL_GetError() +
                              "), drawn as a magenta box");
        it = textures.emplace(path, pic).first;
    }
    if (!it->second.texture) return nullptr;
    SDL_SetTextureScaleMode(it->second.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return &it->second;
}

// Opens a font once per combination of file, size, style and outline. Style and outline are
// settings of the open font itself, so sharing one handle between variants would change text drawn
// by the others. Failures are cached as nullptr.
TTF_Font* FrameRenderer::Font(const std::string& file, int size, bool bold, bool italic, int outline) {
    FontKey key{file, size, bold, italic, outline};
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    if (ttfReady) {
        // The separate bold file stands in only for the default font. A named font, or a default
        // without its bold file, gets SDL_ttf's artificial bold below; applying that to the bold
        // face too would thicken it twice.
        bool boldFace = file.empty() && bold && FileExists(DefaultBoldFontFile);
        std::string path = file.empty() ? (boldFace ? DefaultBoldFontFile : DefaultFontFile) : file;
        f = TTF_OpenFont(path.c_str(), size);
        // A named font that does not open is replaced by the default one; the warning appears only
        // if that fails as well.
        if (!f && !file.empty()) f = TTF_OpenFont(DefaultFontFile, size);
        if (f) {
            int style = TTF_STYLE_NORMAL;
            if (bold && !boldFace) style |= TTF_STYLE_BOLD;
            if (italic) style |= TTF_STYLE_ITALIC;
            TTF_SetFontStyle(f, style);
            if (outline > 0) TTF_SetFontOutline(f, outline);
        } else if (reported.insert("font:" + path).second) {
            Debug::LogWarning("Font could not be opened: '" + path + "' (" + TTF_GetError() + ")");
        }
    }
    fonts[key] = f;
    return f;
}

const FrameRenderer::TextTexture* FrameRenderer::TextImage(TTF_Font* font, const FontKey& key,
                                                           const std::string& text) {
    auto k = std::make_pair(key, text);
    auto it = texts.find(k);
    if (it != texts.end()) {
        it->second.lastUsed = frameNumber;
        return &it->second;
    }
    TextTexture t;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (s) {
        t.texture = SDL_CreateTextureFromSurface(renderer, s);
        t.width = s->w;
        t.height = s->h;
        SDL_FreeSurface(s);
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    t.lastUsed = frameNumber;
    textBytes += t.Bytes();
    auto kept = texts.emplace(std::move(k), t).first;
    EvictTextOverLimit(&kept->first);
    return &kept->second;
}

void FrameRenderer::EvictText() {
    // Labels that change every frame (timers) would otherwise pile up.
    for (auto it = texts.begin(); it != texts.end();) {
        if (frameNumber - it->second.lastUsed > 120) {
            textBytes -= it->second.Bytes();
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
}

void FrameRenderer::EvictTextOverLimit(const TextKey* keep) {
    if (texts.size() <= textLimitCount && textBytes <= textLimitBytes) return;
    // Least recently drawn first, down to three quarters of the limits so that a screen full of
    // changing labels does not sort the cache at every new one. What this frame drew stays
    // unless it alone is over the limits.
    std::vector<decltype(texts)::iterator> order;
    order.reserve(texts.size());
    for (auto it = texts.begin(); it != texts.end(); ++it) order.push_back(it);
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    const size_t count = textLimitCount - textLimitCount / 4, bytes = textLimitBytes - textLimitBytes / 4;
    for (auto it : order) {
        if (texts.size() <= count && textBytes <= bytes) break;
        if (keep && it->first == *keep) continue;  // the one being drawn
        if (it->second.lastUsed == frameNumber && texts.size() <= textLimitCount &&
            textBytes <= textLimitBytes)
            break;
        textBytes -= it->second.Bytes();
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        texts.erase(it);
    }
}

void FrameRenderer::DrawTriangles(const DrawCommand& cmd, int height) {
    if (cmd.vertices.empty()) return;
    const Picture* pic = nullptr;
    bool magenta = cmd.missing;
    if (!cmd.texture.empty() && !magenta) {
        pic = Texture(cmd.texture);
        magenta = pic == nullptr;
    }
    SDL_Texture* tex = pic ? pic->texture : nullptr;
    bool opaque = shortcuts && (magenta || !pic || pic->opaque);
    for (const DrawVertex& d : cmd.vertices) opaque = opaque && Byte(d.color.a) == 255;
    // Triangles in opaque colours over an opaque picture (or none) need no blending.
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    auto geometry = [&](const std::vector<SDL_Vertex>& v) {
        if (tex) {
            SDL_SetTextureBlendMode(tex, blend);
            SDL_RenderGeometry(renderer, tex, v.data(), int(v.size()), nullptr, 0);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, blend);
            SDL_RenderGeometry(renderer, nullptr, v.data(), int(v.size()), nullptr, 0);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
    };
    std::vector<SDL_Vertex> v;
    v.reserve(cmd.vertices.size());
    const auto& in = cmd.vertices;
    for (size_t i = 0; i < in.size();) {
        // Quads come as (0, 1, 2) (0, 2, 3): copy those whole where possible.
        if (tex && i + 6 <= in.size() && in[i].position == in[i + 3].position &&
            in[i + 2].position == in[i + 4].position) {
            SDL_Vertex q[4] = {ToSdl(in[i], height), ToSdl(in[i + 1], height), ToSdl(in[i + 2], height),
                               ToSdl(in[i + 5], height)};
            // Keep the drawing order: triangles gathered so far go first.
            if (!v.empty()) {
                geometry(v);
                v.clear();
            }
            bool drawn = shortcuts && pic->white &&
                         FillWhiteQuad(renderer, {float(pic->width), float(pic->height)}, q);
            if (drawn || CopyQuad(renderer, tex, q, pic->opaque, shortcuts, baked.get())) {
                i += 6;
                continue;
            }
        }
        SDL_Vertex s = ToSdl(in[i], height);
        if (magenta) s.color = {255, 0, 255, 255};
        v.push_back(s);
        ++i;
    }
    if (!v.empty()) geometry(v);
}

bool FrameRenderer::CoversOpaquely(const DrawCommand& cmd, const SDL_Rect& clip, int height) {
    if (cmd.kind != DrawCommand::Kind::Triangles || cmd.missing || cmd.vertices.size() != 6) return false;
    const auto& in = cmd.vertices;
    if (!(in[0].position == in[3].position) || !(in[2].position == in[4].position)) return false;
    for (const DrawVertex& d : in)
        if (Byte(d.color.a) != 255) return false;
    const Picture* pic = nullptr;
    if (!cmd.texture.empty()) {
        pic = Texture(cmd.texture);
        if (!pic || !pic->opaque) return false;
    }
    // One unturned, unmirrored rectangle copy (or plain rectangle) over the whole clip.
    const SDL_Vertex q[4] = {ToSdl(in[0], height), ToSdl(in[1], height), ToSdl(in[2], height),
                             ToSdl(in[5], height)};
    QuadCopy c;
    if (!AsCopy(pic ? pic->width : 1, pic ? pic->height : 1, q, c) || c.angle != 0.0) return false;
    if (pic && (c.empty || c.flip != SDL_FLIP_NONE)) return false;
    return c.dst.x <= float(clip.x) && c.dst.y <= float(clip.y) &&
           c.dst.x + c.dst.w >= float(clip.x + clip.w) && c.dst.y + c.dst.h >= float(clip.y + clip.h);
}

float FrameRenderer::FitScale(const TextBlock& b) {
    Vector2 xAxis = b.corners[1] - b.corners[0], yAxis = b.corners[3] - b.corners[0];
    float boxW = xAxis.Magnitude(), boxH = yAxis.Magnitude();
    // Widest line and total height at the block's size; runs continue a line until a line break.
    float widest = 0, width = 0, lineHeight = 0, total = 0;
    auto endLine = [&] {
        widest = std::max(widest, width);
        total += lineHeight;
        width = lineHeight = 0;
    };
    for (const TextRun& r : b.runs) {
        int size = std::clamp(int(std::lround(b.pixelSize * r.sizeScale)), 1, 512);
        TTF_Font* font = Font(b.font, size, r.bold, r.italic, 0);
        if (!font) return 1.0f;
        size_t start = 0;
        while (start <= r.text.size()) {
            size_t stop = r.text.find('\n', start);
            std::string piece =
                r.text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
            int w = 0, h = 0;
            if (!piece.empty()) TTF_SizeUTF8(font, piece.c_str(), &w, &h);
            width += float(w);
            lineHeight = std::max(lineHeight, float(TTF_FontLineSkip(font)));
            if (stop == std::string::npos) break;
            endLine();
            start = stop + 1;
        }
    }
    endLine();
    float scale = 1.0f;
    if (widest > boxW && widest > 0) scale = std::min(scale, boxW / widest);
    if (total > boxH && total > 0) scale = std::min(scale, boxH / total);
    return scale;
}

bool FrameRenderer::FitsWrapped(const TextBlock& b) {
    Vector2 xAxis = b.corners[1] - b.corners[0], yAxis = b.corners[3] - b.corners[0];
    float boxW = xAxis.Magnitude(), boxH = yAxis.Magnitude();
    float total = 0, lineWidth = 0, lineHeight = 0;
    bool firstLine = true;
    for (const TextRun& r : b.runs) {
        int size = std::clamp(int(std::lround(b.pixelSize * r.sizeScale)), 1, 512);
        TTF_Font* font = Font(b.font, size, r.bold, r.italic, 0);
        if (!font) return true;
        const float skip = float(TTF_FontLineSkip(font));
        auto newLine = [&] {
            total += (firstLine ? 1.0f : b.lineSpacing) * lineHeight;
            firstLine = false;
            lineWidth = 0;
            lineHeight = skip;
        };
        lineHeight = std::max(lineHeight, skip);
        size_t start = 0;
        while (start < r.text.size()) {
            size_t stop = r.text.find_first_of(" \n", start);
            std::string word =
                r.text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
            int w = 0, h = 0, space = 0;
            if (!word.empty()) TTF_SizeUTF8(font, word.c_str(), &w, &h);
            TTF_SizeUTF8(font, " ", &space, &h);
            if (float(w) > boxW) return false;  // a word never breaks
            if (lineWidth > 0 && lineWidth + float(space + w) > boxW) newLine();
            lineWidth += (lineWidth > 0 ? float(space) : 0.0f) + float(w);
            if (stop == std::string::npos) break;
            if (r.text[stop] == '\n') newLine();
            start = stop + 1;
        }
    }
    total += (firstLine ? 1.0f : b.lineSpacing) * lineHeight;
    return total <= boxH + 0.5f;
}

FrameRenderer::FittedText FrameRenderer::Fit(const TextBlock& b) {
    FittedText out{b.pixelSize, b.wrap, true};
    if (!ttfReady || b.minPixelSize <= 0.0f || b.wrap) return out;
    const float readable = std::max(b.minPixelSize, b.readablePixelSize);
    // Shrink on one line while it stays readable: glyph widths do not scale exactly with the
    // size, so measure again after each step.
    TextBlock fitted = b;
    for (int attempt = 0; attempt < 4; ++attempt) {
        float scale = FitScale(fitted);
        if (scale >= 1.0f) return {fitted.pixelSize, false, true};
        if (fitted.pixelSize <= readable) break;
        fitted.pixelSize = std::max(readable, std::floor(fitted.pixelSize * scale));
    }
    if (FitScale(fitted) >= 1.0f) return {fitted.pixelSize, false, true};
    // Too long for one readable line: break it into lines, from the readable size down.
    fitted.wrap = true;
    for (float size = fitted.pixelSize;; size = std::max(b.minPixelSize, std::floor(size * 0.92f))) {
        fitted.pixelSize = size;
        if (FitsWrapped(fitted)) return {size, true, true};
        if (size <= b.minPixelSize) break;
    }
    return {b.minPixelSize, true, false};
}

void FrameRenderer::DrawText(const TextBlock& b, int height) {
    if (!ttfReady || b.runs.empty() || b.pixelSize < 1.0f) return;
    if (b.minPixelSize > 0.0f && !b.wrap) {
        FittedText fit = Fit(b);
        TextBlock fitted = b;
        fitted.minPixelSize = 0.0f;
        fitted.outlinePixels *= fit.pixelSize / b.pixelSize;
        fitted.pixelSize = fit.pixelSize;
        fitted.wrap = fit.wrap;
        DrawText(fitted, height);
        return;
    }
    Vector2 origin = b.corners[0];
    Vector2 xAxis = b.corners[1] - b.corners[0], yAxis = b.corners[3] - b.corners[0];
    float boxW = xAxis.Magnitude(), boxH = yAxis.Magnitude();
    Vector2 ux = boxW > 0.01f ? xAxis / boxW : Vector2{1, 0};
    Vector2 uy = boxH > 0.01f ? yAxis / boxH : Vector2{-ux.y, ux.x};
    bool wrap = b.wrap && boxW > 1.0f;

    auto fontFor = [&](const TextRun& r, int outline) {
        int size = std::clamp(int(std::lround(b.pixelSize * r.sizeScale)), 1, 512);
        return std::make_pair(Font(b.font, size, r.bold, r.italic, outline),
                              FontKey{b.font, size, r.bold, r.italic, outline});
    };
    auto measure = [&](const TextRun& r, const std::string& s, float& w, float& h) {
        auto [font, key] = fontFor(r, 0);
        int iw = 0, ih = 0;
        if (font) {
            TTF_SizeUTF8(font, s.c_str(), &iw, &ih);
            ih = TTF_FontLineSkip(font);
        }
        w = float(iw);
        h = float(ih);
    };

    // Break into words (a word keeps its trailing spaces), then into lines.
    std::vector<Line> lines(1);
    auto place = [&](const TextRun& run, const std::string& word, bool allowBreak) {
        float w, h;
        measure(run, word, w, h);
        Line& line = lines.back();
        if (allowBreak && wrap && !line.pieces.empty() && line.width + w > boxW) {
            std::string trimmed = word;
            lines.push_back({});
            size_t start = trimmed.find_first_not_of(' ');
            if (start == std::string::npos) return;
            trimmed = trimmed.substr(start);
            measure(run, trimmed, w, h);
            lines.back().pieces.push_back({trimmed, &run, w, h, 0});
            lines.back().width = w;
            lines.back().height = h;
            return;
        }
        line.pieces.push_back({word, &run, w, h, line.width});
        line.width += w;
        line.height = std::max(line.height, h);
    };
    for (const TextRun& run : b.runs) {
        std::string word;
        bool afterSpace = true;  // a run's first word may break from the previous run's last
        for (size_t i = 0; i <= run.text.size(); ++i) {
            char c = i < run.text.size() ? run.text[i] : '\0';
            if (c == '\n' || c == '\0') {
                if (!word.empty()) place(run, word, afterSpace);
                word.clear();
                if (c == '\n') {
                    if (lines.back().height == 0) {
                        float w, h;
                        measure(run, " ", w, h);
                        lines.back().height = h;
                    }
                    lines.push_back({});
                }
                afterSpace = true;
                continue;
            }
            if (c != ' ' && !word.empty() && word.back() == ' ') {
                place(run, word, afterSpace);
                word.clear();
                afterSpace = true;
            }
            word += c;
        }
    }
    for (Line& l : lines)
        if (l.height == 0 && !l.pieces.empty()) l.height = l.pieces.front().height;
    // Rebase piece x within each line (a break restarts at 0).
    for (Line& l : lines) {
        float x = 0;
        for (Piece& p : l.pieces) {
            p.x = x;
            x += p.width;
        }
        l.width = x;
    }
    float total = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        total += lines[i].height * (i + 1 < lines.size() ? b.lineSpacing : 1.0f);

    int column = int(b.alignment) % 3, row = int(b.alignment) / 3;  // 0 upper/left, 1 middle, 2 lower/right
    float top = row == 0 ? 0 : row == 1 ? (boxH - total) / 2 : boxH - total;
    // Box space (x right, y down from the top edge) to screen (y up), then to SDL (y down).
    auto at = [&](float x, float y) {
        Vector2 p = origin + ux * x + uy * (boxH - y);
        return SDL_FPoint{p.x, float(height) - p.y};
    };
    auto blit = [&](const TextTexture* t, float x, float y, Color c) {
        if (!t || !t->texture) return;
        SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        // Corners as the game sees a quad: lower-left, lower-right, upper-right, upper-left.
        SDL_FPoint p[4] = {at(x, y + t->height), at(x + t->width, y + t->height), at(x + t->width, y),
                           at(x, y)};
        SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {p[i], col, uv[i]};
        if (CopyQuad(renderer, t->texture, v, false, shortcuts)) return;
        int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, t->texture, v, 4, idx, 6);
    };

    int outline = int(std::lround(b.outlinePixels));
    float y = top;
    for (const Line& l : lines) {
        float left = column == 0 ? 0 : column == 1 ? (boxW - l.width) / 2 : boxW - l.width;
        for (const Piece& p : l.pieces) {
            std::string text = p.text;
            if (&p == &l.pieces.back()) text.erase(text.find_last_not_of(' ') + 1);
            if (text.empty()) continue;
            float baseline = y + (l.height - p.height);  // bottom-align mixed sizes
            if (outline > 0) {
                auto [of, ok] = fontFor(*p.run, outline);
                if (of)
                    blit(TextImage(of, ok, text), left + p.x - outline, baseline - outline, b.outlineColor);
            }
            auto [font, key] = fontFor(*p.run, 0);
            if (font) blit(TextImage(font, key, text), left + p.x, baseline, p.run->color);
        }
        y += l.height * b.lineSpacing;
    }
}

namespace {

SDL_Rect ClipOf(const RenderPass& pass, int height) {
    return {int(std::lround(pass.pixelRect.x)),
            int(std::lround(height - pass.pixelRect.y - pass.pixelRect.height)),
            int(std::lround(pass.pixelRect.width)), int(std::lround(pass.pixelRect.height))};
}

/// Whether the rectangles together cover the area: what is left of it after taking away each
/// rectangle in turn (at most four pieces per cut) must come to nothing.
bool Covered(const SDL_Rect& area, const std::vector<SDL_Rect>& cover) {
    std::vector<SDL_Rect> left{area}, next;
    for (const SDL_Rect& c : cover) {
        next.clear();
        for (const SDL_Rect& r : left) {
            SDL_Rect cut;
            if (!SDL_IntersectRect(&r, &c, &cut)) {
                next.push_back(r);
                continue;
            }
            if (cut.y > r.y) next.push_back({r.x, r.y, r.w, cut.y - r.y});
            if (cut.y + cut.h < r.y + r.h)
                next.push_back({r.x, cut.y + cut.h, r.w, r.y + r.h - cut.y - cut.h});
            if (cut.x > r.x) next.push_back({r.x, cut.y, cut.x - r.x, cut.h});
            if (cut.x + cut.w < r.x + r.w)
                next.push_back({cut.x + cut.w, cut.y, r.x + r.w - cut.x - cut.w, cut.h});
        }
        left.swap(next);
        if (left.empty()) return true;
    }
    return left.empty();
}

}  // namespace

void FrameRenderer::Draw(const RenderFrame& frame) {
    ++frameNumber;
    if (baked) baked->frame = frameNumber;
    skippedDraws = 0;
    smooth = QualitySettings::SmoothTextures();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    int h = frame.height;
    // What later pixels paint over is not drawn: a software rasteriser spends its time on pixels.
    // Within a pass, drawing starts at the last opaque picture that fills it (a battle view's
    // ground, a menu's backdrop), so neither its clear nor anything under it is drawn; a pass that
    // later passes paint over entirely (a full-screen camera behind two split-screen views) is
    // not drawn at all.
    constexpr size_t kNone = size_t(-1);
    std::vector<size_t> cover(frame.passes.size(), kNone);
    std::vector<bool> filled(frame.passes.size(), false);
    for (size_t i = 0; i < frame.passes.size(); ++i) {
        const RenderPass& pass = frame.passes[i];
        const SDL_Rect clip = ClipOf(pass, h);
        filled[i] = pass.clear;
        for (size_t c = shortcuts ? pass.commands.size() : 0; c-- > 0;)
            if (CoversOpaquely(pass.commands[c], clip, h)) {
                cover[i] = c;
                filled[i] = true;
                break;
            }
    }
    std::vector<SDL_Rect> laterFills;
    std::vector<bool> hidden(frame.passes.size(), false);
    for (size_t i = frame.passes.size(); i-- > 0;) {
        const SDL_Rect clip = ClipOf(frame.passes[i], h);
        hidden[i] = clip.w <= 0 || clip.h <= 0 || Covered(clip, laterFills);
        if (filled[i]) laterFills.push_back(clip);
    }
    for (size_t i = 0; i < frame.passes.size(); ++i) {
        if (hidden[i]) {
            skippedDraws += frame.passes[i].commands.size() + (frame.passes[i].clear ? 1 : 0);
            continue;
        }
        const RenderPass& pass = frame.passes[i];
        SDL_Rect clip = ClipOf(pass, h);
        SDL_RenderSetClipRect(renderer, &clip);
        const size_t first = cover[i] == kNone ? 0 : cover[i];
        skippedDraws += first + (pass.clear && cover[i] != kNone ? 1 : 0);
        if (pass.clear && cover[i] == kNone) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, Byte(pass.clearColor.r), Byte(pass.clearColor.g),
                                   Byte(pass.clearColor.b), 255);
            SDL_RenderFillRect(renderer, &clip);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
        for (size_t c = first; c < pass.commands.size(); ++c) {
            const DrawCommand& cmd = pass.commands[c];
            if (cmd.kind == DrawCommand::Kind::Text)
                DrawText(cmd.text, h);
            else
                DrawTriangles(cmd, h);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (frameNumber % 60 == 0) {
        EvictText();
        if (baked) baked->Evict();
    }
}

}  // namespace engine::sdl
