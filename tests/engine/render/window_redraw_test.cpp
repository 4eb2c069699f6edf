/*
 * Checks when sdl::Window draws a frame and when it leaves the last one standing, by comparing
 * DrawnFrames after runs of Render calls. SetUp opens the window, builds the scene and steps it
 * once; the test then changes the scene, the window state or the frame rate between renders.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/sdl/window.h"

using namespace engine;

namespace {

// A window on SDL's dummy video driver with a camera and one plain sprite.
struct WindowRedrawTest : ::testing::Test {
    sdl::Window window;
    Engine world;
    SpriteRenderer* box = nullptr;
    int savedRate = Application::targetFrameRate;

    void SetUp() override {
        // SDL picks its video driver when video starts, so this has to come before Open.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Screen::Reset();
        if (!window.Open({"test", 320, 180, false, false}))
            GTEST_SKIP() << "no SDL video here: " << SDL_GetError();
        world.CreateObject("Camera")->AddComponent<Camera>();
        GameObject* o = world.CreateObject("Box");
        box = o->AddComponent<SpriteRenderer>();
        box->SetSprite("Sprites/none");  // a magenta box
        world.Step(0.02f);
        // Takes in events left from opening the window, so they do not disturb the counts later.
        window.PumpEvents();
    }
    void TearDown() override {
        Application::targetFrameRate = savedRate;
        window.Close();
        Screen::Reset();
    }
    void Push(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        // Pumped at once, so the window has seen the event before the next Render.
        window.PumpEvents();
    }
};

}  // namespace

TEST_F(WindowRedrawTest, AnUnchangedFrameIsLeftOnTheScreenUntilSomethingChanges) {
    Application::targetFrameRate = 60;
    window.Render();
    window.Render();
    window.Render();
    EXPECT_EQ(window.DrawnFrames(), 1);
    box->gameObject()->transform.localPosition = {1, 0};
    window.Render();
    window.Render();
    EXPECT_EQ(window.DrawnFrames(), 2) << "the box moved";
    box->color = {1, 1, 1, 0.5f};
    window.Render();
    EXPECT_EQ(window.DrawnFrames(), 3) << "the box faded";
    // Nothing in the scene changes here, so the event alone must cause the redraw, and only one:
    // the second Render adds none.
    Push(SDL_WINDOWEVENT_EXPOSED);
    window.Render();
    window.Render();
    EXPECT_EQ(window.DrawnFrames(), 4) << "the window was uncovered";
    // Without the clock's pacing, presenting is what paces the frames: every one is drawn.
    Application::targetFrameRate = 0;
    window.Render();
    window.Render();
    EXPECT_EQ(window.DrawnFrames(), 6);
}
