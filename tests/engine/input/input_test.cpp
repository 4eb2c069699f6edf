/*
 * Checks how queued key, mouse, finger and gamepad events turn into the state a frame sees. Press,
 * move and release calls take effect at the next BeginFrame, which also ends the edges of the
 * frame before. Its argument is the frame time in seconds, which the smoothed axes use to ease.
 * Input is shared by the whole process, so the fixture resets it before and after each test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct InputTest : ::testing::Test {
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
};
}  // namespace

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    Input::PressKey(KeyCode::Backspace);
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace)) << "events wait for the frame";
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    // The key is already held, so no second down edge may appear in the next frame.
    Input::PressKey(KeyCode::Backspace);  // a key repeat changes nothing
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    Input::ReleaseKey(KeyCode::Backspace);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Backspace));

    // A tap inside one frame still shows both edges.
    Input::PressKey(KeyCode::Space);
    Input::ReleaseKey(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, AxesFromWasdAndArrowsRawAndSmoothed) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        float h, v;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"D", {KeyCode::D}, 1, 0},
        {"left arrow", {KeyCode::LeftArrow}, -1, 0},
        {"W and S cancel", {KeyCode::W, KeyCode::S}, 0, 0},
        {"A and up arrow", {KeyCode::A, KeyCode::UpArrow}, -1, 1},
        {"S", {KeyCode::S}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the keys and the eased axis values of the previous case, which would otherwise
        // carry over.
        Input::Reset();
        for (KeyCode k : c.keys) Input::PressKey(k);
        Input::BeginFrame(0.1f);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.h);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.v);
        // One frame of 0.1 s at 3 per second moves the axis 0.3 of the way.
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.h * 0.3f, 1e-5f) << "eases in at 3 per second";
        // Eleven frames would add up to 3.3, so the axis must stop exactly at its target, which is
        // why the next checks compare without a tolerance.
        for (int i = 0; i < 10; ++i) Input::BeginFrame(0.1f);
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.h);
        EXPECT_EQ(Input::GetAxis("Vertical"), c.v);
    }
    Input::Reset();
    Input::PressKey(KeyCode::D);
    for (int i = 0; i < 10; ++i) Input::BeginFrame(0.1f);
    Input::ReleaseKey(KeyCode::D);
    Input::BeginFrame(0.1f);
    // One frame of easing back: 1 - 0.3 = 0.7.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5f) << "returns to rest gradually";
    Input::PressKey(KeyCode::A);
    Input::BeginFrame(0.1f);
    // The value drops from 0.7 to 0 and then eases to -0.3; easing straight on from 0.7 would give
    // 0.4.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f) << "a reversal passes rest at once";
}

TEST_F(InputTest, FingersGetTheSmallestFreeIdAndEndedOnesStayOneFrame) {
    // The platform's numbers 9001 and 42 may be anything; the game sees ids 0 and 1 in order of
    // arrival.
    Input::PressFinger(9001, {10, 10});
    Input::PressFinger(42, {20, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::MoveFinger(9001, {15, 12});
    Input::ReleaseFinger(42, {20, 20});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (10, 10) to (15, 12) is a move of (5, 2).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 2}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Input::PressFinger(7, {30, 30});
    Input::BeginFrame();
    // The ended finger is gone by this frame, so the two touches are the one still held, with id
    // 0, and the new one, which takes the freed id 1.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1) << "the freed id is given again";
    // A resting finger sends no pointer event, and those of earlier frames are gone, leaving just
    // the new press.
    ASSERT_EQ(Input::FramePointerEvents().size(), 1u);
    EXPECT_EQ(Input::FramePointerEvents()[0].kind, PointerEvent::Kind::Down);
}

TEST_F(InputTest, LosingFocusReleasesEverything) {
    Input::PressKey(KeyCode::W);
    Input::PressMouseButton(0, {5, 5});
    Input::PressFinger(3, {9, 9});
    Input::BeginFrame();
    Input::ReleaseAll();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Fingers lifted by a loss of focus are reported as Canceled, not Ended, so a game can tell
    // them from a real lift. They too last one frame.
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ControllerStickAndButtonsFeedTheAxes) {
    Input::ConnectGamepad(0);
    Input::MoveGamepadAxis(0, GamepadAxis::LeftX, 0.1f);  // inside the stick's dead zone
    Input::PressGamepadButton(0, GamepadButton::A);
    Input::BeginFrame();
    EXPECT_EQ(Input::gamepadCount(), 1);
    // A stick at 0.1 must read as exactly 0, so a slightly off-centre stick moves nothing.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetGamepadButtonDown(0, GamepadButton::A));
    Input::MoveGamepadAxis(0, GamepadAxis::LeftX, -0.6f);
    Input::MoveGamepadAxis(0, GamepadAxis::LeftY, 0.8f);
    Input::BeginFrame();
    // The stick value arrives in full within one frame, without the 3 per second easing that keys
    // get and without rescaling for the dead zone.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.8f);
    EXPECT_FALSE(Input::GetGamepadButtonDown(0, GamepadButton::A));
    EXPECT_TRUE(Input::GetGamepadButton(0, GamepadButton::A));
    Input::DisconnectGamepad(0);
    Input::BeginFrame();
    EXPECT_EQ(Input::gamepadCount(), 0);
    // Unplugging drops the stick's last value at once, so the axis does not stay stuck at -0.6.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}
