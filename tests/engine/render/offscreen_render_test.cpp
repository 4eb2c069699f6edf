/*
 * Renders small scenes to a PNG with sdl::RenderToPng, loads the file back and checks colours at
 * chosen pixels. The fixture writes the one white sprite that the scenes tint, points the media
 * root at its own folder and fixes the screen at 320 x 180. A test then builds its objects, calls
 * Render and samples the picture through At or World. Media root, sprite cache and screen size
 * outlive a single test, so TearDown puts them back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/media_files.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_style.h"
#include "engine/scene/engine.h"
#include "engine/sdl/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

// A 320 x 180 picture of a camera 10 units tall: 18 pixels per world unit, origin at the centre.
struct OffscreenRenderTest : ::testing::Test {
    // One folder per test process: ctest runs the cases side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("skirmish_render_test_" + std::to_string(::getpid()));
    // Read while the fixture is constructed, before SetUp moves the root, so TearDown has the
    // right value even when SetUp skips.
    std::string oldRoot = MediaFiles::Root();
    Engine world;
    SDL_Surface* picture = nullptr;

    void SetUp() override {
        // A throwaway surface finds out whether a software renderer can be made at all. After the
        // clean-up r is only compared with null, never used. The skip comes before any file is
        // written or any global setting changed.
        SDL_Surface* probe = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = probe ? SDL_CreateSoftwareRenderer(probe) : nullptr;
        if (r) SDL_DestroyRenderer(r);
        if (probe) SDL_FreeSurface(probe);
        if (!r) GTEST_SKIP() << "SDL has no software renderer here: " << SDL_GetError();

        std::filesystem::create_directories(dir / "Sprites");
        SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(white, (dir / "Sprites/white.png").string().c_str()), 0);
        SDL_FreeSurface(white);
        MediaFiles::SetRoot(dir.string());
        // Handles cached under the previous root must go, or a path such as Sprites/white could be
        // answered from there.
        SpriteHandle::ClearCache();
        Screen::SetResolution(320, 180, false);
    }
    void TearDown() override {
        if (picture) SDL_FreeSurface(picture);
        Screen::Reset();
        MediaFiles::SetRoot(oldRoot);
        SpriteHandle::ClearCache();
        std::filesystem::remove_all(dir);
    }

    Camera* MakeCamera(Rect viewport, Vector2 at, Color background) {
        GameObject* o = world.CreateObject("Camera");
        o->transform.localPosition = at;
        auto* c = o->AddComponent<Camera>();
        c->rect = viewport;
        c->backgroundColor = background;
        return c;
    }
    SpriteRenderer* MakeSprite(const char* name, const char* path, Vector2 at, Vector2 size, Color tint,
                               int order) {
        GameObject* o = world.CreateObject(name);
        o->transform.localPosition = at;
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(path);
        s->size = size;
        s->color = tint;
        s->sortingOrder = order;
        return s;
    }
    void Render() {
        std::string file = (dir / "frame.png").string();
        ASSERT_TRUE(sdl::RenderToPng(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr);
        // At reads pixels as 32-bit words, so whatever layout the PNG loads with is converted to
        // ARGB8888 first.
        picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(picture->w, 320);
        ASSERT_EQ(picture->h, 180);
    }
    // The colour at a screen point (pixels, origin bottom-left).
    Rgb At(int x, int y) const {
        // Surface rows run from the top, so y is flipped: At(40, 90) reads row 89. The pitch is in
        // bytes and is divided by 4 to step in pixels.
        Uint32 p = static_cast<Uint32*>(picture->pixels)[(179 - y) * (picture->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, picture->format, &r, &g, &b);
        return {r, g, b};
    }
    // Holds only for a full-screen camera at the world origin. For example {-4.7, -0.7} gives 160
    // - 84.6 and 90 - 12.6, which is pixel (75, 77).
    Rgb World(Vector2 w) const { return At(int(160 + w.x * 18), int(90 + w.y * 18)); }
};

// A channel may be off by 8, so rounding does not matter: a background blue of 0.5 passes against
// 128 whether it is stored as 127 or 128.
void ExpectColor(Rgb got, Rgb want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 8) << what;
    EXPECT_NEAR(got.g, want.g, 8) << what;
    EXPECT_NEAR(got.b, want.b, 8) << what;
}

}  // namespace

TEST_F(OffscreenRenderTest, TintedSpritesDrawInSortingOrderOverTheBackground) {
    MakeCamera({0, 0, 1, 1}, {0, 0}, {0, 0, 0.5f, 1});
    MakeSprite("Red", "Sprites/white", {-4, 0}, {2, 2}, {1, 0, 0, 1}, 0);
    MakeSprite("Green", "Sprites/white", {4, 0}, {2, 2}, {0, 1, 0, 1}, 0);
    // Drawn first but on top by its order.
    SpriteRenderer* blue = MakeSprite("Blue", "Sprites/white", {-3.5f, 0}, {1, 1}, {0, 0, 1, 1}, 5);
    world.CreateObject("Pad");  // an object created after the blue sprite changes nothing
    // Turning the unit box about its centre leaves the centre sample blue. Its corners reach at
    // most 0.71 from -3.5, to about -4.21, so the red sample at -4.7 stays uncovered.
    blue->gameObject()->transform.localRotation = 45;
    Render();
    ExpectColor(World({-8, 4}), {0, 0, 128}, "background");
    ExpectColor(World({-4.7f, -0.7f}), {255, 0, 0}, "red sprite");
    ExpectColor(World({4, 0}), {0, 255, 0}, "green sprite");
    ExpectColor(World({-3.5f, 0}), {0, 0, 255}, "blue over red");
    ExpectColor(World({0, 0}), {0, 0, 128}, "between the sprites");
}

TEST_F(OffscreenRenderTest, MissingSpriteIsAMagentaBoxAndLoggedOnce) {
    MakeCamera({0, 0, 1, 1}, {0, 0}, {0, 0, 0, 1});
    MakeSprite("Lost", "Sprites/nowhere", {0, 0}, {2, 2}, Color::White(), 0);
    // The capture starts after the sprite is set up, so the one message it must hold comes from
    // the two renders together, not one from each.
    LogCapture capture;
    Render();
    Render();
    ExpectColor(World({0, 0}), {255, 0, 255}, "magenta box");
    EXPECT_EQ(capture.Count("Sprites/nowhere"), 1u);
}

TEST_F(OffscreenRenderTest, SplitScreenCamerasDrawIntoTheirHalvesAndOverlayOnTop) {
    MakeCamera({0, 0, 0.5f, 1}, {0, 0}, {1, 0, 0, 1});
    // The right half is 160 pixels wide, about 8.9 world units, centred on pixel 240. With this
    // camera at x = 100 the blue unit lands there, while the left camera, at 0, is far from seeing
    // it.
    MakeCamera({0.5f, 0, 0.5f, 1}, {100, 0}, {0, 1, 0, 1});
    MakeSprite("FarUnit", "Sprites/white", {100, 0}, {1, 1}, {0, 0, 1, 1}, 0);
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* bar = world.CreateObject("Splitter", canvas);
    auto* r = bar->AddComponent<RectTransform>();
    r->anchorMin = {0.5f, 0};
    r->anchorMax = {0.5f, 1};
    // Both anchors sit at half the width, so the 4 is the bar's whole width. Vertically the
    // anchors span the canvas, and a delta of 0 keeps the full height.
    r->sizeDelta = {4, 0};
    bar->AddComponent<Image>()->color = {1, 1, 1, 1};
    Render();
    ExpectColor(At(40, 90), {255, 0, 0}, "left view background");
    ExpectColor(At(280, 90), {0, 255, 0}, "right view background");
    ExpectColor(At(240, 90), {0, 0, 255}, "unit at the right view's centre");
    ExpectColor(At(160, 90), {255, 255, 255}, "splitter over both");
}

TEST_F(OffscreenRenderTest, LabelsRenderGermanAndCyrillicLetters) {
    // The font is checked by itself first, so a missing glyph is reported by its code point rather
    // than as a puzzling pixel count further down.
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(DefaultFontFile, 20);
    ASSERT_NE(font, nullptr) << "the default font is missing";
    for (Uint32 letter : {0x00FCu, 0x00DFu, 0x041Fu, 0x0457u, 0x045Eu, 0x0416u})  // ü ß П ї ў Ж
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << std::hex << letter;
    TTF_CloseFont(font);
    TTF_Quit();

    MakeCamera({0, 0, 1, 1}, {0, 0}, {0, 0, 0, 1});
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* label = world.CreateObject("Label", canvas);
    auto* r = label->AddComponent<RectTransform>();
    r->sizeDelta = {300, 60};
    auto* t = label->AddComponent<Text>();
    // The markup colours only the first word; the second falls back to the label's own green,
    // which lets the pixel counts tell the two apart.
    t->text = "<color=#ff0000>ЖЖЖ</color> ÜÜÜ";
    t->fontSize = 40;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = {0, 1, 0, 1};
    Render();
    int red = 0, green = 0;
    double redX = 0, greenX = 0;
    // The scanned area is the label's 300 x 60 box around (160, 90). Blended edge pixels that meet
    // neither pair of thresholds are left out, and the x sums give each word's average position.
    for (int y = 60; y < 120; ++y)
        for (int x = 10; x < 310; ++x) {
            Rgb c = At(x, y);
            if (c.r > 128 && c.g < 64) {
                ++red;
                redX += x;
            }
            if (c.g > 128 && c.r < 64) {
                ++green;
                greenX += x;
            }
        }
    // These must be fatal checks: they also keep the averages below from dividing by zero.
    ASSERT_GT(red, 100) << "the red Cyrillic part";
    ASSERT_GT(green, 100) << "the green German part";
    // Centred text: the first (red) word left of the middle, the second (green) right of it.
    EXPECT_LT(redX / red, 160);
    EXPECT_GT(greenX / green, 160);
}

TEST_F(OffscreenRenderTest, ABestFitLabelShrinksIntoItsBox) {
    MakeCamera({0, 0, 1, 1}, {0, 0}, {0, 0, 0, 1});
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* label = world.CreateObject("Label", canvas);
    label->AddComponent<RectTransform>()->sizeDelta = {100, 40};  // x 110 to 210 on the picture
    auto* t = label->AddComponent<Text>();
    t->text = "Wiederbeleben";
    t->fontSize = 30;
    // Without wrapping the word cannot break onto a second line, so at size 30 it has to run past
    // the 100-wide box unless it is shrunk.
    t->wrap = false;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = {1, 1, 1, 1};
    t->minFontSize = 6;
    // Counts bright pixels either inside or outside the box. The box is widened by 4 pixels on
    // each side, from 110-210 to 106-214, so soft glyph edges do not count as spilling.
    auto lit = [&](bool outside) {
        int n = 0;
        for (int y = 60; y < 120; ++y)
            for (int x = 0; x < 320; ++x)
                if ((x < 106 || x > 214) == outside && At(x, y).r > 100) ++n;
        return n;
    };
    struct Case {
        bool bestFit;
        bool spills;
    };
    // The case without best fit must spill; otherwise the second case would prove nothing about
    // shrinking.
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.bestFit ? "best fit" : "as authored");
        t->bestFit = c.bestFit;
        Render();
        EXPECT_EQ(lit(true) > 0, c.spills);
        EXPECT_GT(lit(false), 50) << "the text is still drawn";
        // Render overwrites the pointer, so each case frees its own picture. Clearing it keeps
        // TearDown from freeing the last one twice.
        SDL_FreeSurface(picture);
        picture = nullptr;
    }
}
