/*
 * Checks which presses the interface claims, which are left to the battlefield, and which button
 * events follow. SetUp puts a 100x100 button at the screen centre and counts its clicks, presses
 * and releases. A test queues finger or mouse input, calls Frame() to route it, then compares the
 * counters, the claimed state or the world-side queries. A press and its release go in separate
 * frames, by hand or through Tap().
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

struct PointerRoutingTest : UiFixture {
    GameObject* canvas = nullptr;
    GameObject* buttonObj = nullptr;
    Button* button = nullptr;
    // These run on through a test, so a test with several taps compares totals or sets the counter
    // back to zero itself.
    int clicks = 0, presses = 0, releases = 0;

    void SetUp() override {
        canvas = MakeCanvas();
        // Covers x from 590 to 690 and y from 310 to 410.
        buttonObj = MakeElement(canvas, "Pause", {0, 0}, {100, 100});
        button = buttonObj->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        button->onPress.AddListener([this] { ++presses; });
        button->onRelease.AddListener([this] { ++releases; });
    }
};

}  // namespace

TEST_F(PointerRoutingTest, TapOnButtonClicksAndIsHiddenFromTheBattlefield) {
    Input::PressFinger(7, Centre());
    Frame();
    EXPECT_EQ(presses, 1);
    // Stops the test here if there is no touch, since the next line reads entry 0. The index is a
    // place in the list, not the finger id 7.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetTouch(0).claimed);
    EXPECT_TRUE(Input::WorldTouches().empty());
    // The finger has drifted by (10, 10) but is still within the button's 50 px half-size, so this
    // counts as a click.
    Input::ReleaseFinger(7, Centre({10, 10}));
    Frame();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, TapBesideTheInterfaceReachesTheBattlefield) {
    Input::PressFinger(1, {50, 50});
    Frame();
    ASSERT_EQ(Input::WorldTouches().size(), 1u);
    EXPECT_EQ(Input::WorldTouches()[0].position, (Vector2{50, 50}));
    EXPECT_EQ(presses, 0);
}

// The button keeps the press when the finger slides away: it still hears the release at (10, 10),
// but a click needs the finger to lift over the button.
TEST_F(PointerRoutingTest, ReleaseOffTheButtonReleasesWithoutClick) {
    Input::PressFinger(1, Centre());
    Frame();
    Input::MoveFinger(1, {10, 10});
    Frame();
    Input::ReleaseFinger(1, {10, 10});
    Frame();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

// The click total goes 0, 1, 1 over the three taps: stopped by the cover, let through, then
// stopped by the popup.
TEST_F(PointerRoutingTest, TopmostElementTakesThePointer) {
    // A later sibling covers the button: it takes the pointer even without being a control.
    GameObject* cover = MakeElement(canvas, "Cover", {0, 0}, {300, 300});
    Tap(1, Centre());
    EXPECT_EQ(clicks, 0);

    // Letting pointers through the cover reaches the button again.
    cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(1, Centre());
    EXPECT_EQ(clicks, 1);

    // A canvas with a higher sorting order is on top of the first.
    GameObject* popup = MakeCanvas("Popup", 5);
    // At 2000x2000 and centred, this covers the whole 1280x720 screen, so no part of the button is
    // left open to a tap.
    MakeElement(popup, "Dim", {0, 0}, {2000, 2000});
    Tap(1, Centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, MouseActsAsOneFingerAndItsClaimedPressStaysOffTheBattlefield) {
    Input::PressMouseButton(0, Centre());
    Frame();
    // The plain query still reports a claimed button as down; the World variants are the ones that
    // leave it out.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::MouseClaimed());
    EXPECT_FALSE(Input::GetWorldMouseButton(0));
    EXPECT_FALSE(Input::GetWorldMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::MousePointerId);
    Input::ReleaseMouseButton(0, Centre());
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::GetWorldMouseButtonUp(0)) << "the release of a claimed press is the interface's too";

    // (30, 30) is off the button, so this press is unclaimed and the World queries see it.
    Input::PressMouseButton(0, {30, 30});
    Frame();
    EXPECT_TRUE(Input::GetWorldMouseButtonDown(0));
    EXPECT_TRUE(Input::GetWorldMouseButton(0));
}

TEST_F(PointerRoutingTest, NonInteractableButtonStillBlocksButDoesNothing) {
    button->interactable = false;
    Tap(1, Centre());
    EXPECT_EQ(clicks + presses + releases, 0);
    // Finger 2 is left down on purpose: Tap() has already lifted finger 1, and entry 0 must exist
    // for its claim to be read.
    Input::PressFinger(2, Centre());
    Frame();
    EXPECT_TRUE(Input::GetTouch(0).claimed) << "a disabled button is still part of the interface";
}

TEST_F(PointerRoutingTest, GroupNotInteractableDisablesItsControls) {
    // The group sits on the canvas, above the button, so this also checks that the setting reaches
    // controls further down the tree and that it can be switched back.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(1, Centre());
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Tap(1, Centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, HiddenOrFadedInterfaceRules) {
    struct Case {
        const char* name;
        float alpha;
        bool blocks;
        bool active;
        bool claimed;
        int clicks;
    };
    // Alpha has no say in who gets the pointer: at 0 the button still claims and clicks. Turning
    // off blocksRaycasts or the object itself is what lets the touch through.
    const Case cases[] = {
        {"visible", 1, true, true, true, 1},
        {"faded out but still blocking", 0, true, true, true, 1},
        {"fading group that lets pointers through", 1, false, true, false, 0},
        {"hidden object", 1, true, false, false, 0},
    };
    // One group serves all the cases, so each pass sets alpha, blocking and active state anew;
    // otherwise a case would inherit them from the one before.
    auto* group = buttonObj->AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        group->alpha = c.alpha;
        group->blocksRaycasts = c.blocks;
        buttonObj->SetActive(c.active);
        Input::PressFinger(1, Centre());
        Frame();
        // Asked while the finger is still down, because the touch has to be listed to be looked
        // up.
        EXPECT_EQ(Input::IsPointerClaimed(Input::GetTouch(0).fingerId), c.claimed);
        Input::ReleaseFinger(1, Centre());
        Frame();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(PointerRoutingTest, WorldSpaceCanvasIsHitThroughTheCameraThatSeesIt) {
    GameObject* camObj = world.CreateObject("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    camObj->transform.localPosition = {100, 0};
    // Takes the fixture's own button out of play, leaving the menu as the interface under test.
    canvas->SetActive(false);

    GameObject* menu = world.CreateObject("Menu");
    menu->transform.localPosition = {102, 1};
    menu->transform.localScale = {0.01f, 0.01f};  // 100 canvas units per world unit
    // At a scale of 0.01 the menu is 4x2 world units around (102, 1), from x = 100 to 104. Its
    // button is one unit wide, from 101.5 to 102.5, so the later tap at x = 103 meets the panel
    // alone.
    menu->AddComponent<RectTransform>()->sizeDelta = {400, 200};
    menu->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    GameObject* b = MakeElement(menu, "Play", {0, 0}, {100, 100});
    int played = 0;
    b->AddComponent<Button>()->onClick.AddListener([&] { ++played; });

    Vector2 screen = cam->WorldToScreenPoint({102, 1});
    Tap(1, screen);
    EXPECT_EQ(played, 1);
    Tap(1, cam->WorldToScreenPoint({103, 1}));  // on the menu's panel but off the button
    EXPECT_EQ(played, 1);
}
