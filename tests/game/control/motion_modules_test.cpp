/*
 * Runs the movement and rotation modules against a unit's body and transform and checks the
 * velocity, spin or angle that a command leaves behind. The fixture hands its tests a world, a
 * unit and the unit's Rigidbody2D, and a module is built on those pointers inside the test.
 * Results are read straight after the call, except in the two tests that need physics time to pass
 * and therefore run frames. Angles are in degrees and counter-clockwise positive, with 0 facing
 * +y, so a target to the left of the facing gives a positive spin.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"
#include "game/control/force_move_module.h"
#include "game/control/move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/transform_rotate_module.h"

using engine::Vector2;
using namespace game;

namespace {

// The value is 180/π, one radian in degrees: with rotateSpeed 2 and a target 90° to the left, the
// expected spin is 2 × 57.3 ≈ 114.6 degrees per second.
constexpr float kFull = 57.29578f;  // degrees per second per unit of rotateSpeed

// GoogleTest builds a new fixture for each test, so speed or rotation left on the unit by one test
// can't reach the next.
struct MotionTest : ::testing::Test {
    engine::Engine world;
    engine::GameObject* unit = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    void SetUp() override {
        unit = world.CreateObject("Unit");
        rb = unit->AddComponent<engine::Rigidbody2D>();
    }
    void Face(float degrees) { unit->transform.SetRotation(degrees); }
};

}  // namespace

TEST_F(MotionTest, MoveModuleSetsVelocityAlongFacing) {
    MoveModule move(unit, rb, 4.0f);
    // The argument scales the speed: 4 × 0.25 = 1 along +y.
    move.Move(0.25f);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-5f);

    Face(-90.0f);  // facing +x
    // With no argument the whole speed applies. The earlier velocity is replaced, not added to, so
    // y must fall from 1 back to 0.
    move.Move();
    EXPECT_NEAR(rb->velocity().x, 4.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f);

    move.Move(-1.5f);  // not clamped
    EXPECT_NEAR(rb->velocity().x, -6.0f, 1e-4f);

    MoveModule slow(unit, rb, 2.0f);
    // The vector is scaled by the speed without being normalized: (3, 4) × 2 = (6, 8), where a
    // unit direction would give (1.2, 1.6). The unit still faces +x, so the facing plays no part.
    slow.MoveTowards({3, 4});
    EXPECT_NEAR(rb->velocity().x, 6.0f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, 8.0f, 1e-5f);
}

TEST_F(MotionTest, MoveModuleVelocityStaysUntilNextCommand) {
    MoveModule move(unit, rb, 3.0f);
    move.Move();
    world.RunFrames(10);
    EXPECT_NEAR(rb->velocity().y, 3.0f, 1e-3f);
    EXPECT_NEAR(unit->transform.GetPosition().y, 3.0f * 10 * engine::Time::fixedDeltaTime, 0.05f);
}

TEST_F(MotionTest, ForceMoveModulePushesInsteadOfSettingVelocity) {
    // Mass 1 makes the acceleration equal to the force. The force shows up as velocity once
    // physics has stepped, which is why a frame is run before reading.
    rb->SetMass(1.0f);
    ForceMoveModule move(unit, rb, 5.0f);
    move.Move();  // 5 N along +y for one step: Δv = F/m × dt
    world.RunFrames(1);
    EXPECT_NEAR(rb->velocity().y, 5.0f * engine::Time::fixedDeltaTime, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-5f);
}

TEST_F(MotionTest, RotateSteersByTheSineOfTheAngleToGo) {
    RotateModule r(unit, rb, 2.0f, false);
    struct Case {
        Vector2 dir;
        float expected;  // fraction of the full rate, counter-clockwise positive
    } cases[] = {
        {{0, 1}, 0.0f},                                     // along the facing
        {{0, -1}, 0.0f},                                    // exactly opposite
        {{0, 0}, 0.0f},                                     // no direction
        {{-1, 0}, 1.0f},                                    // 90° left
        {{1, 0}, -1.0f},                                    // 90° right
        {{-std::sin(1.0472f), std::cos(1.0472f)}, 0.866f},  // 60° left
    };
    // No frame runs between the cases, so the unit keeps its 0° facing and one body can serve them
    // all.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dir " << c.dir.x << "," << c.dir.y);
        r.rotate(c.dir);
        // For the 60° case this is 0.866 × 2 × 57.3 ≈ 99.2 degrees per second.
        EXPECT_NEAR(rb->angularVelocity(), c.expected * 2.0f * kFull, 0.05f);
    }
}

TEST_F(MotionTest, JoystickSteeringTurnsAtAlmostFullRateWhenFarOff) {
    RotateModule r(unit, rb, 1.0f, false);
    // Turns an angle to the left of +y into a direction: 90 gives (-1, 0), and a negative angle
    // points right.
    auto leftBy = [](float deg) {
        float a = deg * engine::Mathf::Deg2Rad;
        return Vector2{-std::sin(a), std::cos(a)};
    };
    struct Case {
        float degreesLeft;
        float expected;
    } cases[] = {{60, 0.866f}, {100, 0.999f}, {170, 0.999f}, {-100, -0.999f}, {180, -0.999f}};
    // The 60° case still follows the sine. The cases past 90° hold at 0.999 of the full rate,
    // where the plain sine of 170° would give about 0.17, and a target straight behind is turned
    // to by the right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degreesLeft);
        Vector2 d = leftBy(c.degreesLeft);
        r.RotateTowards(d.x, d.y, 0.0f);
        EXPECT_NEAR(rb->angularVelocity(), c.expected * kFull, 0.02f);
    }
}

TEST_F(MotionTest, SideGunfireTurnsTheBroadsideButFrontlyTurnsTheBow) {
    RotateModule r(unit, rb, 1.0f, true);
    // Wish: +x. The right side already points +x, the bow is 90° off.
    r.rotate({1, 0});
    EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-4f);
    r.RotateFrontly({1, 0}, 0.0f);
    EXPECT_NEAR(rb->angularVelocity(), -kFull, 1e-3f);
    r.RotateTowards(1.0f, 0.0f, 0.0f);  // joystick steering: always the bow
    EXPECT_NEAR(rb->angularVelocity(), -kFull, 1e-3f);
    r.RotateTowards(Vector2{1, 0}, 5.0f);  // same as rotate
    EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-4f);
}

TEST_F(MotionTest, RotateTowardsNodeAddsAimErrorOnBothAxes) {
    RotateModule r(unit, rb, 1.0f, false);
    engine::GameObject* target = world.CreateObject("Target");
    target->transform.SetPosition({-2, -2});
    // With error 2 the aim point is (0, 0): the unit's own position, so no turn.
    r.RotateTowards(target, 2.0f);
    EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-4f);
    // Error 0 aims at (-2, -2): 135° left, sin 135° ≈ 0.707 of the rate.
    r.RotateTowards(target, 0.0f);
    EXPECT_NEAR(rb->angularVelocity(), 0.7071f * kFull, 0.02f);
}

TEST_F(MotionTest, TransformRotatorEasesTheNodeAndLeavesTheBodyAlone) {
    TransformRotateModule r(unit, rb, 10.0f, false);
    // Gives the spin a known value, so the check below can show that the module left it untouched.
    rb->SetAngularVelocity(0.0f);
    // Factor 10 × 0.02 = 0.2 of the way from 0° to 90° (direction -x) per call, by quaternion lerp.
    r.rotate({-1, 0});
    // The expected angle comes from the module's own helper, so the bounds below check that helper
    // separately: nlerp gives about 17.1° here, a linear step 18°.
    float expected = TransformRotateModule::NlerpAngle(0.0f, 90.0f, 0.2f);
    EXPECT_NEAR(unit->transform.GetRotation(), expected, 1e-3f);
    EXPECT_GT(expected, 15.0f);
    EXPECT_LT(expected, 18.0f);  // nlerp runs slower than linear at the start of a 90° turn
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
    // A call leaves roughly 0.8 of the remaining angle, and 0.8 to the 60th power is about
    // 0.0000015, so what is left is far below the tolerance.
    for (int i = 0; i < 60; ++i) r.RotateTowards(-1.0f, 0.0f, 3.0f);
    EXPECT_NEAR(unit->transform.GetRotation(), 90.0f, 0.01f);
}

TEST_F(MotionTest, TransformRotatorGivenNoDirectionTurnsUpTowardsPlusX) {
    TransformRotateModule r(unit, rb, 1000.0f, false);  // factor clamps to 1: one call arrives
    // RotateModule answers a zero direction with no spin, but this module turns the unit all the
    // way to -90°.
    r.rotate({0, 0});
    EXPECT_NEAR(unit->transform.GetRotation(), -90.0f, 1e-3f);
    EXPECT_NEAR(unit->transform.Up().x, 1.0f, 1e-4f);
}

TEST(NlerpAngle, TakesTheShortWayRound) {
    struct Case {
        float from, to, t, expected;
    } cases[] = {{170, -170, 0.5f, 180}, {-170, 170, 1.0f, 170}, {10, 30, 0.0f, 10}, {0, 60, 1.0f, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << "->" << c.to);
        // From 170 to -170 the short way is 20° across the back, so halfway is 180; averaging the
        // plain numbers would give 0.
        float got = TransformRotateModule::NlerpAngle(c.from, c.to, c.t);
        // Comparing through DeltaAngle lets 180 and -180 count as the same angle.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(got, c.expected), 0.0f, 1e-3f);
    }
}
