// The sliding menu camera: which panels stay on while it slides, and how it reaches a panel.

#include "game/ui_fx/scr_menu_slide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/battle/game_info.h"

namespace game {
namespace {

// Three panels stand 20 units apart at x = 0, 20 and 40 with only the first switched on, and the
// camera slides between them. The last Step in SetUp runs after Main and the panel list are filled
// in, and leaves Main as the target without any FocusOn call.
class MenuSlide : public ::testing::Test {
protected:
    void SetUp() override {
        GameInfo::ResetToDefaults();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* p = world.CreateObject(names[i]);
            p->transform.SetPosition({20.0f * float(i), 0});
            p->SetActive(i == 0);
            panel[i] = p;
        }
        slide = world.CreateObject("Camera")->AddComponent<scrMenuSlide>();
        slide->Main = panel[0];
        for (auto* p : panel) slide->panels.emplace_back(p);
        Step();
    }
    void TearDown() override { GameInfo::ResetToDefaults(); }
    void Step(float seconds = 0.02f) {
        // The small margin absorbs float error, so 0.02 s runs exactly one step and not a second
        // one.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) world.Step(0.02f);
    }
    std::vector<std::string> Queue() {
        std::vector<std::string> out;
        for (auto& r : slide->lastUsedPanels) out.push_back(r ? r->name : "?");
        return out;
    }

    const char* names[3] = {"Main", "A", "B"};
    engine::Engine world;
    engine::GameObject* panel[3] = {};
    scrMenuSlide* slide = nullptr;
};

TEST_F(MenuSlide, ThePanelLeftStaysOnWhileSlidingAndThePanelBeforeGoesOff) {
    slide->FocusOn(panel[1]);
    EXPECT_TRUE(panel[0]->IsActiveSelf()) << "Main is still in sight while the camera leaves it";
    EXPECT_TRUE(panel[1]->IsActiveSelf());
    // 2.9 s and then 0.2 s more bracket the 3 s delay from both sides.
    Step(2.9f);
    EXPECT_TRUE(panel[0]->IsActiveSelf());
    Step(0.2f);
    EXPECT_FALSE(panel[0]->IsActiveSelf()) << "Main goes off 3 s after it was left";

    // No step runs between these three calls, so whatever goes off here is switched off by FocusOn
    // itself and not by the delay.
    slide->FocusOn(panel[0]);
    slide->FocusOn(panel[1]);
    slide->FocusOn(panel[2]);
    EXPECT_FALSE(panel[0]->IsActiveSelf()) << "the panel before the one left goes off at once";
    EXPECT_TRUE(panel[1]->IsActiveSelf()) << "A stays visible while sliding to B";
    EXPECT_TRUE(panel[2]->IsActiveSelf());
    EXPECT_EQ(Queue(), (std::vector<std::string>{"A", "B"}));
    Step(3.5f);
    EXPECT_TRUE(panel[1]->IsActiveSelf()) << "A is still one of the last two targets";
}

TEST_F(MenuSlide, FocusingTheTargetAgainChangesNothing) {
    slide->FocusOn(panel[1]);
    auto before = Queue();
    slide->FocusOn(panel[1]);
    EXPECT_EQ(Queue(), before);
    // By name: another object called like the target counts as the target.
    engine::GameObject* twin = world.CreateObject("A");
    // The twin is a different object and not in the panel list, so comparing pointers would have
    // moved the target to it. Panels therefore need distinct names to be focused separately.
    slide->FocusOn(twin);
    EXPECT_EQ(slide->targetPanel.Get(), panel[1]);
}

TEST_F(MenuSlide, PlayerCountFocusesOnlyInItsMode) {
    GameInfo::playerMode = PlayerMode::Single;
    // In the wrong mode the call is ignored and the target stays as it was.
    slide->FocusOnIf2Players(panel[2]);
    EXPECT_EQ(slide->targetPanel.Get(), panel[0]);
    slide->FocusOnIf1Player(panel[1]);
    EXPECT_EQ(slide->targetPanel.Get(), panel[1]);
    GameInfo::playerMode = PlayerMode::Dual;
    slide->FocusOnIf1Player(panel[0]);
    EXPECT_EQ(slide->targetPanel.Get(), panel[1]);
    slide->FocusOnIf2Players(panel[2]);
    EXPECT_EQ(slide->targetPanel.Get(), panel[2]);
}

TEST_F(MenuSlide, TheCameraEasesToThePanelAndSnapsWhenClose) {
    for (bool firstMethod : {true, false}) {
        SCOPED_TRACE(firstMethod ? "fraction of the way" : "damped spring");
        slide->SmoothMethod1 = firstMethod;
        slide->transform().SetPosition({0, 0});
        // The second pass goes to B because A is already the target by then, and focusing it again
        // would change nothing.
        slide->FocusOn(panel[firstMethod ? 1 : 2]);
        const float goal = firstMethod ? 20.0f : 40.0f;
        Step(0.02f);
        float x = slide->transform().GetPosition().x;
        EXPECT_GT(x, 0.0f);
        EXPECT_LT(x, goal);
        if (firstMethod) {
            // One step covers 0.02 * 14 = 0.28 of the distance left, so from 0 towards 20 the
            // camera reaches 5.6.
            EXPECT_NEAR(x, goal * 0.02f * 14.0f, 1e-3f);
            Step(0.48f);
            // After 25 steps easing alone would still be about 20 * 0.72^25 = 0.005 short, so
            // exact equality holds only because of the snap.
            EXPECT_EQ(slide->transform().GetPosition().x, goal) << "settled within half a second";
        }
        Step(20.0f);
        EXPECT_EQ(slide->transform().GetPosition().x, goal) << "snapped exactly";
        EXPECT_EQ(slide->transform().GetPosition().y, 0.0f);
    }
}

}  // namespace
}  // namespace game

#include "engine/render/camera.h"
#include "game/ui_fx/menu_camera_fit.h"

namespace game {
namespace {

// The size never drops below 3.6, and size times aspect never below 6.4: 16:9 gives 3.6 * 1.78 =
// 6.4, a wider window keeps 3.6 and shows more at the sides, and 4:3 needs 6.4 / 1.33 = 4.8.
TEST(MenuCameraFit, APanelStaysWholeOnWideAndNarrowWindows) {
    engine::Engine world;
    engine::GameObject* o = world.CreateObject("Camera");
    auto* camera = o->AddComponent<engine::Camera>();
    o->AddComponent<MenuCameraFit>();
    const struct {
        float aspect, size;
    } cases[] = {{16.0f / 9.0f, 3.6f}, {19.5f / 9.0f, 3.6f}, {4.0f / 3.0f, 4.8f}};
    for (const auto& c : cases) {
        camera->SetAspect(c.aspect);
        // The same camera is reused for each case, so the fit must follow a changed aspect on the
        // next step, not only at the start.
        world.Step(0.02f);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << c.aspect;
    }
}

}  // namespace
}  // namespace game
