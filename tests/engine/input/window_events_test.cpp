/*
 * Feeds hand-made SDL events through a real window and checks what the engine makes of them. A
 * pushed event waits in SDL's queue until PumpEvents hands it on to Input or Screen; PumpEvents
 * returns false once a quit arrives. The input test then calls EventSystem::BeginFrame before it
 * reads Input. Input and Screen are shared statics, so the fixture resets them before and after a
 * test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/sdl/window.h"
#include "engine/ui/event_system.h"

using namespace engine;

namespace {

// A window on SDL's dummy video driver: no display needed, events pushed by hand.
struct WindowEventsTest : ::testing::Test {
    sdl::Window window;
    Engine world;

    void SetUp() override {
        // Set before Open, because SDL picks its video driver when video starts up.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Input::Reset();
        Screen::Reset();
        if (!window.Open({"test", 640, 360, false, false}))
            GTEST_SKIP() << "no SDL video here: " << SDL_GetError();
    }
    void TearDown() override {
        window.Close();
        Input::Reset();
        Screen::Reset();
    }
    // SDL_PushEvent gives 1 on success. A failed ASSERT leaves this helper, not the test that
    // called it.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        Push(e);
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = 0;
        Push(e);
    }
};

}  // namespace

TEST_F(WindowEventsTest, KeysMouseAndFingersReachInputWithYUp) {
    EXPECT_EQ(Screen::width, 640);
    EXPECT_EQ(Screen::height, 360);
    Key(SDL_KEYDOWN, SDLK_w);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 60);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 1;
    f.tfinger.fingerId = 5;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.75f;
    Push(f);
    ASSERT_TRUE(window.PumpEvents());
    EventSystem::BeginFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The window is 360 high, so 60 from the top is 360 - 60 = 300 from the bottom.
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 300})) << "window y runs down, the game's up";
    // The held left button counts as touch 0 and the finger as touch 1.
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL gives finger places as fractions of the window: 0.25 * 640 = 160 and (1 - 0.75) * 360 =
    // 90.
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{160, 90}));
    Key(SDL_KEYUP, SDLK_w);
    window.PumpEvents();
    EventSystem::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(WindowEventsTest, F11TogglesFullScreenAndQuitEndsTheLoop) {
    Key(SDL_KEYDOWN, SDLK_F11);
    window.PumpEvents();
    EXPECT_TRUE(Screen::fullScreen);
    Key(SDL_KEYUP, SDLK_F11);
    Key(SDL_KEYDOWN, SDLK_F11);
    window.PumpEvents();
    EXPECT_FALSE(Screen::fullScreen);
    window.Render();  // draws with nothing in the scene
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    EXPECT_FALSE(window.PumpEvents());
    EXPECT_EQ(sdl::RunWindowLoop(world, window, 10), 0);
}

TEST_F(WindowEventsTest, TheLoopStepsTheWorldUntilItsFrameLimit) {
    // Compared as a difference, since the counter need not start at 0.
    int64_t before = Time::frameCount;
    EXPECT_EQ(sdl::RunWindowLoop(world, window, 3), 3);
    EXPECT_EQ(Time::frameCount, before + 3);
}
