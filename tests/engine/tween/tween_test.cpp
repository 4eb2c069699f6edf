/*
 * Runs tweens in a stepped world and checks their values, end times and callbacks. A frame lasts
 * 0.02 seconds, so the expected values follow from the number of frames run. Starting a tween
 * gives a handle that can set its curve and callback or kill it early; the tween goes on when the
 * handle is dropped. Tweens live in static state and not in the world, so the fixture kills them
 * after a test.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

struct TweenTest : ::testing::Test {
    Engine world;
    GameObject* glow = nullptr;
    CanvasGroup* group = nullptr;
    void SetUp() override {
        glow = world.CreateObject("DamageGlow");
        glow->AddComponent<RectTransform>();
        group = glow->AddComponent<CanvasGroup>();
        group->alpha = 0.0f;
    }
    // Runs while the world still exists, so no tween is left holding this test's objects or
    // callbacks when they go.
    void TearDown() override { Tweens::KillAll(); }
};

// Counts frames until a waited routine and a tween of the same length end.
struct Waiter : Component {
    bool done = false;
    Routine Wait(float s) {
        co_await WaitForSeconds(s);
        done = true;
    }
};

}  // namespace

TEST_F(TweenTest, FadeEndsExactlyOnItsValueWithATimedWaitOfTheSameLength) {
    int completions = 0;
    Tweens::Fade(group, 1.0f, 0.3f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    auto* waiter = glow->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait(0.3f));
    world.RunFrames(7);  // 0.14 s
    // Seven frames are 0.14 of 0.3 seconds, so a linear fade from 0 stands at about 0.467.
    EXPECT_NEAR(group->alpha, 0.14f / 0.3f, 1e-3f);
    EXPECT_EQ(completions, 0);
    int frames = 7;
    // The limit of 100 frames ends the loop if the routine never finishes; the frame check below
    // then fails.
    while (!waiter->done && frames < 100) {
        world.Step(0.02f);
        ++frames;
    }
    // 15 frames of 0.02 seconds make 0.3. Rounding in the added times must not cost the wait or
    // the fade one frame more.
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(completions, 1);
    world.RunFrames(5);
    EXPECT_EQ(completions, 1) << "completion is called once";
}

TEST_F(TweenTest, KillWithoutCompletingStopsWhereItIsAndSkipsTheCallback) {
    int completions = 0;
    TweenHandle fade =
        Tweens::Fade(group, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    world.RunFrames(10);
    fade.Kill();
    float where = group->alpha;
    // Ten frames are 0.2 of 1 second, and the linear curve makes the value equal to that share.
    EXPECT_NEAR(where, 0.2f, 1e-3f);
    world.RunFrames(60);
    EXPECT_EQ(group->alpha, where);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(fade.IsActive());
    fade.Kill(true);  // a dead handle ignores calls
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndAndCallsBack) {
    int completions = 0;
    TweenHandle fade = Tweens::Fade(group, 0.75f, 1.0f).OnComplete([&] { ++completions; });
    world.RunFrames(3);
    fade.Kill(true);
    // Only three frames have run, so the value comes from the kill itself. It is compared exactly,
    // because the end value is set and not approached.
    EXPECT_EQ(group->alpha, 0.75f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RestartedFadeStartsFromTheCurrentValue) {
    TweenHandle first = Tweens::Fade(group, 1.0f, 0.3f).SetEase(Ease::Linear);
    world.RunFrames(10);  // 0.2 s of 0.3
    float mid = group->alpha;
    // Without this both fades would go on writing the same alpha.
    first.Kill();
    Tweens::Fade(group, 0.0f, 0.3f).SetEase(Ease::Linear);
    world.Step(0.02f);
    // The first fade stops near 0.667. The new one takes a fifteenth off that in its first frame,
    // giving about 0.622; a start from 1 would show about 0.933.
    EXPECT_NEAR(group->alpha, mid * (1 - 0.02f / 0.3f), 1e-3f);
}

TEST_F(TweenTest, GameTimeTweensStopAtTimeScaleZeroRealTimeOnesGoOn) {
    auto* image = glow->AddComponent<Image>();
    image->type = Image::Type::Filled;
    image->fillAmount = 0.0f;
    Tweens::FillAmount(image, 1.0f, 0.5f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween run on real time, so the zero time scale below does not
    // hold it.
    Tweens::Fade(group, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Time::timeScale = 0.0f;
    world.RunFrames(25);
    EXPECT_EQ(image->fillAmount, 0.0f);
    EXPECT_EQ(group->alpha, 1.0f);
    // The scale is static, so it is set back here for the rest of this test and for the tests
    // after it. The fill then needs its full 25 frames, as it gained nothing while stopped.
    Time::timeScale = 1.0f;
    world.RunFrames(25);
    EXPECT_EQ(image->fillAmount, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
    auto* sprite = glow->AddComponent<SpriteRenderer>();
    int completions = 0;
    Tweens::Fade(sprite, 0.0f, 0.2f).OnComplete([&] { ++completions; });
    world.Step(0.02f);
    // The target goes after one frame of a fade that needs ten. The 20 frames that follow would be
    // enough to complete it, so a callback would show.
    world.Destroy(glow);
    world.RunFrames(20);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, MovesAlongOneAxisAndDelayedCallsWait) {
    GameObject* panel = world.CreateObject("BossPanel");
    panel->transform.localPosition = {-100, 50};
    Tweens::MoveX(panel, 300.0f, 0.4f);
    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; });
    // 20 frames are 0.4 seconds: the move has just ended, while the delayed call still needs five
    // more frames.
    world.RunFrames(20);
    EXPECT_EQ(panel->transform.GetPosition(), (Vector2{300, 50}));
    EXPECT_FALSE(called);
    world.RunFrames(5);
    EXPECT_TRUE(called);
    // Kill answers with the number of tweens it ended; the finished move no longer counts.
    EXPECT_EQ(Tweens::Kill(panel), 0);
}

TEST(Ease, CurvesRunFromZeroToOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutBack}) {
        SCOPED_TRACE(int(e));
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f);
    }
    // OutQuad is 1 - (1 - t)², so half way gives 1 - 0.25 = 0.75. The ends alone would not tell it
    // from InQuad, which gives 0.25 here.
    EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-5f);
}
