/*
 * Places cameras in a world and checks how they map between screen pixels and world points, what
 * aspect and bounds they report, and which one counts as main. The numbers follow from the screen
 * size, the camera's share of it and orthographicSize, which is half the visible height in world
 * units. Screen is a shared static, so the fixture resets it before and after a test.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/scene/engine.h"

using namespace engine;

namespace {
struct CameraTest : ::testing::Test {
    Engine world;
    CameraTest() { Screen::Reset(); }
    ~CameraTest() override { Screen::Reset(); }
    Camera* Make(const char* name, Rect viewport, Vector2 position, float size = 5) {
        GameObject* o = world.CreateObject(name);
        o->transform.localPosition = position;
        auto* c = o->AddComponent<Camera>();
        c->rect = viewport;
        c->orthographicSize = size;
        return c;
    }
};
}  // namespace

TEST_F(CameraTest, SplitScreenViewsMapTheirOwnHalf) {
    Camera* left = Make("Left", {0, 0, 0.5f, 1}, {-20, 0});
    Camera* right = Make("Right", {0.5f, 0, 0.5f, 1}, {30, 10});
    // The test counts on a reset screen of 1280 x 720: half the width is 640, the full height 720.
    EXPECT_NEAR(left->aspect(), 640.0f / 720.0f, 1e-5f);
    struct Case {
        Camera* cam;
        Vector2 screen;
        Vector2 world;
    };
    // Size 5 shows 10 units over 720 px, hence 72 px per unit; half a view's width is 320 / 72,
    // about 4.44 units. So the right view's lower-left corner is about (30 - 4.44, 10 - 5).
    const Case cases[] = {
        {left, {320, 360}, {-20, 0}},                        // centre of the left half
        {right, {960, 360}, {30, 10}},                       // centre of the right half
        {right, {640, 0}, {30 - 5 * 640.0f / 720.0f, 5}},    // lower-left corner of the right view
        {left, {640, 720}, {-20 + 5 * 640.0f / 720.0f, 5}},  // upper-right corner of the left view
        {right, {960 + 72, 360 + 72}, {30 + 1, 10 + 1}},     // 72 px per world unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cam->gameObject()->name);
        Vector2 w = c.cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-3f);
        EXPECT_NEAR(w.y, c.world.y, 1e-3f);
        Vector2 back = c.cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
    EXPECT_EQ(Camera::AtScreenPoint({100, 100}), left);
    EXPECT_EQ(Camera::AtScreenPoint({700, 100}), right);
}

TEST_F(CameraTest, AspectAndBoundsFollowTheScreenAndAnOverride) {
    Camera* cam = Make("Main", {0, 0, 1, 1}, {0, 0});
    Screen::SetResolution(1000, 500, false);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    Rect view = cam->WorldBounds();
    EXPECT_NEAR(view.width, 20.0f, 1e-4f);  // aspect 2, size 5: the visible area is 20 x 10
    EXPECT_NEAR(view.height, 10.0f, 1e-4f);
    cam->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndCamerasListByDepth) {
    Camera* a = Make("A", {0, 0, 1, 1}, {});
    Camera* b = Make("B", {0, 0, 1, 1}, {});
    a->depth = 3;
    b->depth = -1;
    // No camera has the tag yet, so an untagged one is answered, here A.
    EXPECT_EQ(Camera::main(), a);
    b->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), b);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    // Lowest depth first: -1 comes before 3.
    EXPECT_EQ(all[0], b);
    b->gameObject()->SetActive(false);
    // B still has the tag, but a camera on an inactive object is passed over.
    EXPECT_EQ(Camera::main(), a);
}
