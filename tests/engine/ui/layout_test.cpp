/*
 * Checks how RectTransform turns anchors, pivot, anchored position and size delta into screen
 * rectangles, on a plain canvas, a scaled one and one tied to a camera's viewport. Each test sets
 * fields or resizes the screen, then reads corners, offsets or positions back. Screen coordinates
 * start in the lower-left corner with y upwards, and the expected numbers build on the fixture's
 * 1280 x 720 screen.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

struct LayoutTest : UiFixture {};

// Compares to a hundredth of a pixel. Failures are reported at the lines in here, so the text in
// what is needed to tell which corner was wrong.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

}  // namespace

TEST_F(LayoutTest, AnchoredRectanglesFollowTheWindowSize) {
    GameObject* canvas = MakeCanvas();
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        // expected lower-left and upper-right screen corners at 1280x720 and at 800x600
        Vector2 lo1, hi1, lo2, hi2;
    };
    // On each axis the size is the anchor span times the parent's size plus sizeDelta, and the
    // pivot lies at the anchor point plus the anchored position. Full stretch: 1280 - 40 = 1240
    // wide around 640 gives 20 to 1260; at 800 wide, 760 around 400 gives 20 to 780. Pause button:
    // its upper-right pivot is at 1280 - 10 = 1270, so its left edge is at 1270 - 64 = 1206.
    const Case cases[] = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {540, 310},
         {740, 410},
         {300, 250},
         {500, 350}},
        {"lower-left corner button",
         {0, 0},
         {0, 0},
         {0, 0},
         {20, 30},
         {100, 50},
         {20, 30},
         {120, 80},
         {20, 30},
         {120, 80}},
        {"upper-right pause button",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {64, 64},
         {1206, 646},
         {1270, 710},
         {726, 526},
         {790, 590}},
        {"full stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         {20, 10},
         {1260, 710},
         {20, 10},
         {780, 590}},
        {"left half (split view)",
         {0, 0},
         {0.5f, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {0, 0},
         {640, 720},
         {0, 0},
         {400, 600}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {0, 5}, {1280, 45}, {0, 5}, {800, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the screen at 800x600, so each case first goes back to the larger
        // size.
        Screen::SetResolution(1280, 720, false);
        GameObject* e = MakeElement(canvas, c.name, c.anchored, c.sizeDelta);
        RectTransform* r = RT(e);
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        Vector2 corners[4];
        // Of the four corners, index 0 is the lower-left and index 2 the upper-right.
        r->GetWorldCorners(corners);
        ExpectNear(corners[0], c.lo1, "lower-left at 1280x720");
        ExpectNear(corners[2], c.hi1, "upper-right at 1280x720");
        Screen::SetResolution(800, 600, false);
        Canvas::UpdateAll();
        r->GetWorldCorners(corners);
        ExpectNear(corners[0], c.lo2, "lower-left at 800x600");
        ExpectNear(corners[2], c.hi2, "upper-right at 800x600");
    }
}

TEST_F(LayoutTest, NestedStretchInheritsParentSizeAndCanvasScaleKeepsProportions) {
    GameObject* canvas = MakeCanvas();
    auto* c = canvas->GetComponent<Canvas>();
    c->referenceResolution = {1280, 720};
    c->matchWidthOrHeight = 1.0f;  // scale by height
    GameObject* panel = MakeElement(canvas, "Panel", {0, 0}, {400, 200});
    GameObject* fill = MakeElement(panel, "Fill", {0, 0}, {0, 0});
    RT(fill)->Stretch();
    // On a stretched rectangle the offsets are margins from the parent's corners: 400 - 10 - 10 =
    // 380 and 200 - 10 - 10 = 180.
    RT(fill)->SetOffsetMin({10, 10});
    RT(fill)->SetOffsetMax({-10, -10});
    EXPECT_EQ(RT(fill)->size(), (Vector2{380, 180}));

    Screen::SetResolution(2560, 1440, false);  // twice the reference: everything twice as big on screen
    Vector2 corners[4];
    // The fill keeps its size of 380 x 180 in canvas units. At scale 1440 / 720 = 2 it is 760 x
    // 360 pixels, so its corners lie 380 and 180 from the screen centre (1280, 720).
    RT(fill)->GetWorldCorners(corners);
    ExpectNear(corners[0], {1280 - 380, 720 - 180}, "scaled lower-left");
    ExpectNear(corners[2], {1280 + 380, 720 + 180}, "scaled upper-right");
    EXPECT_NEAR(c->EffectiveScale(), 2.0f, 1e-4f);
}

TEST_F(LayoutTest, OffsetsAndSizeRoundTrip) {
    GameObject* canvas = MakeCanvas();
    RectTransform* r = RT(MakeElement(canvas, "Box", {30, -20}, {100, 60}));
    // With the pivot in the upper-left corner, (30, -20) is that corner, so the box reaches 100 to
    // the right and 60 down: x from 30 to 130, y from -80 to -20.
    r->pivot = {0, 1};
    EXPECT_EQ(r->offsetMin(), (Vector2{30, -80}));
    EXPECT_EQ(r->offsetMax(), (Vector2{130, -20}));
    // The lower-left corner stays at (30, -80), so the size becomes 150 - 30 = 120 by 0 + 80 = 80.
    r->SetOffsetMax({150, 0});
    EXPECT_EQ(r->sizeDelta, (Vector2{120, 80}));
    EXPECT_EQ(r->offsetMin(), (Vector2{30, -80})) << "moving one corner keeps the other";
}

TEST_F(LayoutTest, SetPositionMovesThePivotToAScreenPoint) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeElement(canvas, "Panel", {100, 50}, {300, 300});
    RectTransform* r = RT(MakeElement(panel, "Ribbon", {0, 0}, {50, 20}));
    r->SetPosition({200, 700});
    EXPECT_NEAR(r->GetPosition().x, 200, 1e-3f);
    EXPECT_NEAR(r->GetPosition().y, 700, 1e-3f);
    // The panel's centre is at 640 + 100 = 740 on screen, and the anchored position is measured
    // from there: 200 - 740 = -540.
    EXPECT_NEAR(r->anchoredPosition.x, 200 - 740, 1e-3f);
}

TEST_F(LayoutTest, CameraCanvasCoversItsViewportOnly) {
    GameObject* camObj = world.CreateObject("RightCamera");
    auto* cam = camObj->AddComponent<Camera>();
    // The right half of the screen: the viewport starts at 0.5 * 1280 = 640, and the canvas's
    // lower-left corner with it.
    cam->rect = {0.5f, 0, 0.5f, 1};
    GameObject* canvas = MakeCanvas("RightView");
    auto* c = canvas->GetComponent<Canvas>();
    c->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    c->worldCamera = cam;
    RectTransform* stick = RT(MakeElement(canvas, "Stick", {100, 100}, {120, 120}));
    stick->anchorMin = stick->anchorMax = {0, 0};
    EXPECT_NEAR(stick->GetPosition().x, 640 + 100, 1e-3f);
    EXPECT_NEAR(stick->GetPosition().y, 100, 1e-3f);
}
