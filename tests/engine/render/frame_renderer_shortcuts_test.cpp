#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/media_files.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/engine.h"
#include "engine/sdl/sdl_frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// Draws the live scene with frame renderers of its own onto a software surface, so that two
// renderers (one taking the drawing shortcuts, one drawing every command as it comes) can be
// compared pixel for pixel.
struct FrameRendererShortcutsTest : ::testing::Test {
    static constexpr int kMaxW = 640, kMaxH = 360;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("skirmish_shortcuts_test_" + std::to_string(::getpid()));
    std::string oldRoot = MediaFiles::Root();
    std::unique_ptr<Engine> world = std::make_unique<Engine>();
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kMaxW, kMaxH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) GTEST_SKIP() << "SDL has no software renderer here: " << SDL_GetError();
        std::filesystem::create_directories(dir / "Sprites");
        SavePicture("white", 8, 8, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
        // An opaque ground with detail, so a shifted or rescaled copy would show.
        SavePicture("ground", 32, 32, [](int x, int y) {
            return SDL_Color{Uint8(x * 8), Uint8(y * 8), Uint8(((x / 4 + y / 4) % 2) * 200), 255};
        });
        // A picture with soft edges: it covers nothing.
        SavePicture("soft", 16, 16, [](int x, int y) {
            return SDL_Color{200, 50, 50, Uint8(x == 0 || y == 0 || x == 15 || y == 15 ? 100 : 255)};
        });
        MediaFiles::SetRoot(dir.string());
        SpriteHandle::ClearCache();
        Screen::SetResolution(320, 180, false);
    }
    void TearDown() override {
        world.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        Screen::Reset();
        MediaFiles::SetRoot(oldRoot);
        SpriteHandle::ClearCache();
        std::filesystem::remove_all(dir);
    }

    void SavePicture(const char* name, int w, int h, const std::function<SDL_Color(int, int)>& at) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                SDL_Color c = at(x, y);
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
        ASSERT_EQ(IMG_SavePNG(s, (dir / "Sprites" / (std::string(name) + ".png")).string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    // One frame of the live scene; the surface is cleared to grey first so that an undrawn pixel
    // shows.
    std::vector<Uint32> Draw(sdl::FrameRenderer& frames) {
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 90, 90, 90, 255));
        frames.Draw(FrameBuilder::Build());
        SDL_RenderPresent(renderer);
        std::vector<Uint32> out(size_t(kMaxW) * kMaxH);
        for (int y = 0; y < kMaxH; ++y)
            for (int x = 0; x < kMaxW; ++x)
                out[size_t(y) * kMaxW + x] =
                    static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        return out;
    }
    // The frame as drawn by a renderer with no shortcuts and nothing cached.
    std::vector<Uint32> Reference() {
        sdl::FrameRenderer plain(renderer);
        plain.SetShortcuts(false);
        return Draw(plain);
    }

    Camera* MakeCamera(Rect viewport, Vector2 at) {
        GameObject* o = world->CreateObject("Camera");
        o->transform.localPosition = at;
        auto* c = o->AddComponent<Camera>();
        c->rect = viewport;
        c->backgroundColor = {0, 0, 0.5f, 1};
        return c;
    }
    SpriteRenderer* MakeSprite(const char* path, Vector2 at, Vector2 size, Color tint, int order,
                               float turn = 0) {
        GameObject* o = world->CreateObject(path);
        o->transform.localPosition = at;
        o->transform.localRotation = turn;
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(path);
        s->size = size;
        s->color = tint;
        s->sortingOrder = order;
        return s;
    }
    GameObject* MakeCanvas() {
        GameObject* canvas = world->CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        auto* c = canvas->AddComponent<Canvas>();
        c->referenceResolution = {320, 180};
        return canvas;
    }
    // A full-size element (anchored to the whole canvas) or a box of the given size at the centre.
    GameObject* MakeElement(GameObject* canvas, Vector2 size, Vector2 offset = {}) {
        GameObject* o = world->CreateObject("Element", canvas);
        auto* r = o->AddComponent<RectTransform>();
        if (size.x <= 0) {
            r->anchorMin = {0, 0};
            r->anchorMax = {1, 1};
            r->sizeDelta = {0, 0};
        } else {
            r->sizeDelta = size;
            r->anchoredPosition = offset;
        }
        return o;
    }
    Text* MakeLabel(GameObject* canvas, const std::string& text, Vector2 offset) {
        auto* t = MakeElement(canvas, {150, 30}, offset)->AddComponent<Text>();
        t->text = text;
        t->fontSize = 18;
        t->color = {1, 1, 0.8f, 1};
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    }
};

size_t Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

}  // namespace

// The shortcuts (nothing drawn under an opaque picture that fills its pass, opaque pictures
// copied unblended, white pictures filled as their tint) change no pixel.
TEST_F(FrameRendererShortcutsTest, SkippingCoveredAndOpaqueDrawingChangesNoPixel) {
    struct Case {
        const char* what;
        std::function<void()> build;
        bool covers;  // some command lies under an opaque picture filling its pass
        bool bakes;   // a scaled picture reaches past the screen's edge
    };
    const std::vector<Case> cases = {
        {"split screen over one ground",
         [&] {
             MakeCamera({0, 0, 0.5f, 1}, {0, 0});
             MakeCamera({0.5f, 0, 0.5f, 1}, {3, 1.5f});
             MakeSprite("Sprites/white", {1, 1}, {2, 2}, {1, 0, 0, 1}, -20);  // under the ground
             MakeSprite("Sprites/ground", {0.3f, 0.2f}, {60, 50}, {0.62f, 0.62f, 0.65f, 1}, -10);
             MakeSprite("Sprites/soft", {-1, 0}, {2, 2}, Color::White(), 0, 30);
             MakeSprite("Sprites/ground", {2, -1}, {1.5f, 1}, {1, 1, 1, 1}, 1, 90);
             MakeSprite("Sprites/white", {3, 2}, {2, 1}, {0, 1, 0, 0.5f}, 2);
         },
         true, true},
        {"a menu's backdrop, dimmer and panel",
         [&] {
             MakeCamera({0, 0, 1, 1}, {0, 0});
             GameObject* canvas = MakeCanvas();
             MakeElement(canvas, {0, 0})->AddComponent<Image>()->color = {0.1f, 0.12f, 0.1f, 1};
             MakeLabel(canvas, "Behind the dimmer", {0, 50});
             auto* dim = MakeElement(canvas, {0, 0})->AddComponent<Image>();
             dim->SetSprite("Sprites/white");
             dim->color = {0, 0, 0, 0.7f};
             auto* panel = MakeElement(canvas, {200, 100})->AddComponent<Image>();
             panel->SetSprite("Sprites/soft");
             auto* button = MakeElement(canvas, {80, 30}, {0, -30})->AddComponent<Image>();
             button->SetSprite("Sprites/white");
             button->color = {0.2f, 0.6f, 0.3f, 1};
             MakeLabel(canvas, "Collect", {0, -30});
         },
         true, false},
        {"a turned ground fills nothing",
         [&] {
             MakeCamera({0, 0, 1, 1}, {0, 0});
             MakeSprite("Sprites/ground", {0, 0}, {60, 50}, Color::White(), -10, 10);
             MakeSprite("Sprites/white", {0, 0}, {2, 2}, {1, 0, 0, 1}, 0);
         },
         false, false},
        {"a translucent ground fills nothing",
         [&] {
             MakeCamera({0, 0, 1, 1}, {0, 0});
             MakeSprite("Sprites/white", {0, 0}, {2, 2}, {1, 0, 0, 1}, -20);
             MakeSprite("Sprites/ground", {0, 0}, {60, 50}, {1, 1, 1, 0.5f}, -10);
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.reset();
        world = std::make_unique<Engine>();
        c.build();
        world->Step(0.02f);
        sdl::FrameRenderer fast(renderer);
        std::vector<Uint32> got = Draw(fast);
        sdl::FrameRenderer plain(renderer);
        plain.SetShortcuts(false);
        EXPECT_EQ(Differing(got, Draw(plain)), 0u);
        // Beyond the passes that later clears paint over, which are left out either way.
        EXPECT_EQ(fast.SkippedDrawCount() > plain.SkippedDrawCount(), c.covers);
        EXPECT_EQ(fast.BakedPictureCount() > 0, c.bakes);
        EXPECT_EQ(plain.BakedPictureCount(), 0u);
        // The second frame, from the caches, is the same again.
        EXPECT_EQ(Differing(Draw(fast), got), 0u);
    }
}

TEST_F(FrameRendererShortcutsTest, TheTextCacheKeepsToItsLimitsAndStillDrawsEveryLabel) {
    MakeCamera({0, 0, 1, 1}, {0, 0});
    GameObject* canvas = MakeCanvas();
    for (int i = 0; i < 10; ++i) MakeLabel(canvas, "Label" + std::to_string(i), {0, float(70 - i * 15)});
    world->Step(0.02f);
    const std::vector<Uint32> reference = Reference();

    sdl::FrameRenderer byCount(renderer);
    byCount.SetTextCacheLimit(4, size_t(1) << 30);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Differing(Draw(byCount), reference), 0u);
        EXPECT_LE(byCount.CachedTextCount(), 4u);
    }

    sdl::FrameRenderer unbounded(renderer);
    Draw(unbounded);
    ASSERT_EQ(unbounded.CachedTextCount(), 10u);
    const size_t each = unbounded.CachedTextBytes() / 10;
    sdl::FrameRenderer byBytes(renderer);
    byBytes.SetTextCacheLimit(1000, each * 3);
    EXPECT_EQ(Differing(Draw(byBytes), reference), 0u);
    EXPECT_LE(byBytes.CachedTextBytes(), each * 3 + each / 2);
    EXPECT_GE(byBytes.CachedTextCount(), 1u);
    // Lowering the limits drops what is over them at once.
    unbounded.SetTextCacheLimit(2, size_t(1) << 30);
    EXPECT_LE(unbounded.CachedTextCount(), 2u);
}

// A cached label never shows its old text or size: after each change the picture is what a new
// renderer draws, and the old textures go once they are a couple of seconds unused.
TEST_F(FrameRendererShortcutsTest, ChangedTextLanguageAndScreenSizeDrawAfresh) {
    MakeCamera({0, 0, 1, 1}, {0, 0});
    GameObject* canvas = MakeCanvas();
    Text* title = MakeLabel(canvas, "Daily prize", {0, 40});
    MakeLabel(canvas, "Shop", {0, -40});
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"the text changes", [&] { title->text = "Daily prize: 3"; }},
        {"the language changes", [&] { title->text = "Щоденний приз"; }},
        {"the style changes", [&] { title->fontStyle = FontStyle::Bold; }},
        {"the screen grows", [&] { Screen::SetResolution(640, 360, false); }},
        {"the screen shrinks", [&] { Screen::SetResolution(480, 270, false); }},
    };
    world->Step(0.02f);
    sdl::FrameRenderer frames(renderer);
    std::vector<Uint32> before = Draw(frames);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        world->Step(0.02f);
        std::vector<Uint32> after = Draw(frames);
        EXPECT_GT(Differing(after, before), 0u);
        EXPECT_EQ(Differing(after, Reference()), 0u);
        for (int frame = 0; frame < 200; ++frame) Draw(frames);
        sdl::FrameRenderer fresh(renderer);
        Draw(fresh);
        EXPECT_EQ(frames.CachedTextCount(), fresh.CachedTextCount());
        EXPECT_EQ(frames.CachedTextBytes(), fresh.CachedTextBytes());
        before = after;
    }
}
