/*
 * Presses, moves and releases fingers around a stick, then checks its deflection, its knob and its
 * events. Input calls only queue; a Frame has to follow before the stick reacts. The listeners
 * added in SetUp record the deflection they see at the moment of each event, so the log shows
 * whether the state changed before or after the event was raised.
 */
#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// A fixed stick of radius 100 px centred at (300, 200) on the overlay.
struct JoystickTest : UiFixture {
    Joystick* stick = nullptr;
    std::vector<std::string> log;
    const Vector2 centre{300, 200};

    void SetUp() override {
        GameObject* canvas = MakeCanvas();
        GameObject* zone = MakeElement(canvas, "MoveJoystick", {0, 0}, {200, 200}, false);
        // With both anchors in the lower-left corner, anchoredPosition equals the screen position,
        // so finger points can be written as centre plus an offset.
        RT(zone)->anchorMin = RT(zone)->anchorMax = {0, 0};
        RT(zone)->anchoredPosition = centre;
        GameObject* ring = MakeElement(zone, "Background", {0, 0}, {200, 200});
        GameObject* knob = MakeElement(ring, "Handle", {0, 0}, {80, 80});
        stick = zone->AddComponent<Joystick>();
        stick->background = RT(ring);
        stick->handle = RT(knob);
        stick->onPressed.AddListener([this] {
            // Whole percentages, cut off towards zero, let the log be compared as plain text.
            log.push_back("pressed " + std::to_string(int(stick->Horizontal() * 100)) + "," +
                          std::to_string(int(stick->Vertical() * 100)));
        });
        stick->onReleased.AddListener([this] {
            log.push_back("released " + std::to_string(int(stick->Direction().Magnitude() * 100)));
        });
    }
};

}  // namespace

TEST_F(JoystickTest, DeflectionIsOffsetOverRadiusClampedAndZeroInsideTheDeadZone) {
    stick->DeadZone = 0.1f;
    struct Case {
        const char* name;
        Vector2 offset;  // pixels from the centre
        Vector2 expected;
    };
    // Offsets are divided by the radius of 100, so (50, 0) reads 0.5. (300, 400) is 500 long and
    // is cut to length 1 with its direction kept: (0.6, 0.8). (5, 5) is about 7 long, under the 10
    // pixels of the dead zone. Past the dead zone the value is not rescaled: 11 pixels read 0.11,
    // not a value starting again from 0.
    const Case cases[] = {
        {"half right", {50, 0}, {0.5f, 0}},
        {"diagonal inside", {30, -40}, {0.3f, -0.4f}},
        {"beyond the ring is clamped to length 1", {300, 400}, {0.6f, 0.8f}},
        {"exactly at the dead zone reads as rest", {10, 0}, {0, 0}},
        {"inside the dead zone", {5, 5}, {0, 0}},
        {"just past the dead zone", {11, 0}, {0.11f, 0}},
    };
    // One press is held through all the cases; each case only moves the same finger.
    Input::PressFinger(1, centre);
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::MoveFinger(1, centre + c.offset);
        Frame();
        EXPECT_NEAR(stick->Direction().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(stick->Direction().y, c.expected.y, 1e-4f);
        EXPECT_LE(stick->Direction().Magnitude(), 1.0f + 1e-5f);
    }
}

TEST_F(JoystickTest, PressedAfterFirstDeflectionReleasedAfterReset) {
    // The finger lands off centre, so the pressed event must already see 60,0; an event raised
    // before the first deflection would log 0,0.
    Input::PressFinger(1, centre + Vector2{60, 0});
    Frame();
    Input::MoveFinger(1, centre + Vector2{0, 100});
    Frame();
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_NEAR(stick->handle->anchoredPosition.y, 100, 1e-3f) << "the knob follows the finger";
    Input::ReleaseFinger(1, centre + Vector2{0, 100});
    Frame();
    // "released 0" shows that the stick was reset before its listeners ran, although the finger
    // was lifted at full deflection.
    EXPECT_EQ(log, (std::vector<std::string>{"pressed 60,0", "released 0"}));
    EXPECT_EQ(stick->Direction(), Vector2{});
    EXPECT_EQ(stick->handle->anchoredPosition, Vector2{});
}

TEST_F(JoystickTest, OneFingerDrivesItAndOthersAreIgnored) {
    Input::PressFinger(1, centre + Vector2{50, 0});
    Frame();
    Input::PressFinger(2, centre + Vector2{-50, 0});  // a second thumb lands on the same stick
    Frame();
    // Had the second finger taken over, this would read -0.5.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    Input::MoveFinger(2, centre + Vector2{-90, 0});
    Input::ReleaseFinger(2, centre);
    Frame();
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_EQ(log.size(), 1u) << "the second finger neither presses nor releases it";
    Input::ReleaseFinger(1, centre);
    Frame();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(JoystickTest, TwoSticksTakeTwoFingersAtOnce) {
    GameObject* canvas = stick->gameObject()->GetParent();
    GameObject* zone = MakeElement(canvas, "ShootJoystick", {0, 0}, {200, 200}, false);
    // Anchored to the lower-right corner, so -300 puts the centre at 1280 - 300 = 980.
    RT(zone)->anchorMin = RT(zone)->anchorMax = {1, 0};
    RT(zone)->anchoredPosition = {-300, 200};
    auto* shoot = zone->AddComponent<Joystick>();
    Vector2 shootCentre{1280 - 300, 200};
    // Both presses are queued before one Frame, so the two fingers are routed in the same frame.
    Input::PressFinger(10, centre + Vector2{0, 50});
    Input::PressFinger(11, shootCentre + Vector2{-100, 0});
    Frame();
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);
    EXPECT_NEAR(shoot->Horizontal(), -1.0f, 1e-4f);
    // Fingers taken by the sticks must not be reported as touches on the world as well.
    EXPECT_TRUE(Input::WorldTouches().empty());
}

TEST_F(JoystickTest, HidingTheStickLetsGoWithoutReleaseEvent) {
    Input::PressFinger(1, centre + Vector2{50, 0});
    Frame();
    stick->gameObject()->SetActive(false);
    // Checked with no Frame in between: hiding the stick clears the deflection at once.
    EXPECT_EQ(stick->Direction(), Vector2{});
    Input::ReleaseFinger(1, centre);
    Frame();
    // The one entry is the press; neither hiding nor the later lift of the finger adds a release.
    EXPECT_EQ(log.size(), 1u);
}
