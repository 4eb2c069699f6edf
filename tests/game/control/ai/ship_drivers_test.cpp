#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/rigidbody_2d.h"
#include "game/control/ai/ship_easy_ai.h"
#include "game/control/ai/ship_hard_ai.h"
#include "game/control/ai/ship_medium_ai.h"
#include "game/control/ai/target_finder_closest.h"
#include "game/control/target_watching_module.h"
#include "game/control/turret_module.h"
#include "game/units/cannon_body.h"
#include "game/units/ship_fixture.h"

using engine::GameObject;
using engine::Vector2;

namespace {

/// One computer ship against a ship that stands still: the decision of single physics steps
/// once the driver has its target.
struct ShipDriverTest : combat_test::ShipFixture {
    template <class T>
    T* Ready(Vector2 own, float rotation, Vector2 enemy, game::ShipBody** enemyOut = nullptr) {
        game::ShipBody* body = MakeShip(1, own, rotation, nullptr, false);
        T* ai = body->gameObject()->AddComponent<T>();
        AttachDriver(body, ai);
        game::ShipBody* e = MakeShip(2, enemy);
        if (enemyOut) *enemyOut = e;
        Step();
        // Search now instead of waiting a delay; the closest finder makes it certain.
        ai->targetFinderLogic = std::make_unique<game::TargetFinderClosest>();
        ai->FindTarget();
        EXPECT_EQ(ai->target.Get(), e->gameObject());
        return ai;
    }
    size_t BallsLeft() const { return Queued(game::ControllerPool::BulletDefault); }
    static float Turn(game::ShipAIGroup* ai) { return ai->Body->rb->angularVelocity(); }
    static float Forward(game::ShipAIGroup* ai) {
        return Vector2::Dot(ai->Body->rb->velocity(), ai->Body->transform().Up());
    }
    static float CannonAngle(game::ShipAIGroup* ai) {
        return ai->Body->turretModule->turrets.front()->transform().localRotation;
    }
};

}  // namespace

TEST_F(ShipDriverTest, WithAClearRayTheShipTurnsItsBroadsideAndFires) {
    // The enemy lies dead ahead: the gun side (the right) must come round, counter-clockwise.
    auto* ai = Ready<game::ShipEasyAI>({0, 0}, 0.0f, {0, 6});
    ai->desidedToShoot = true;
    size_t balls = BallsLeft();
    Step();
    EXPECT_LT(BallsLeft(), balls) << "the broadside went off";
    EXPECT_FALSE(ai->Body->Reloaded);
    EXPECT_GT(Turn(ai), 0.1f) << "turning the right side towards the target";
    EXPECT_NEAR(Forward(ai), 0.0f, 1e-3f) << "no push while bringing the guns to bear";
}

TEST_F(ShipDriverTest, AnEasyShipThatDecidedNotToShootHoldsItsFire) {
    auto* ai = Ready<game::ShipEasyAI>({0, 0}, 0.0f, {0, 6});
    ai->desidedToShoot = false;
    size_t balls = BallsLeft();
    Step(10);
    EXPECT_EQ(BallsLeft(), balls);
    EXPECT_TRUE(ai->Body->Reloaded);
}

TEST_F(ShipDriverTest, AnIslandInTheWayMeansSailOnWhileLoadedAndFaceWhileReloading) {
    MakeWall({0, 3}, {3, 1});
    auto* ai = Ready<game::ShipEasyAI>({0, 0}, 0.0f, {0, 6});
    ai->desidedToShoot = true;
    size_t balls = BallsLeft();
    Step(10);
    EXPECT_EQ(BallsLeft(), balls) << "no clear ray, no broadside";
    EXPECT_GT(Forward(ai), 0.05f) << "loaded: it sails its route";

    // While reloading the ship only turns.
    ai->Body->Shoot();
    ASSERT_FALSE(ai->Body->Reloaded);
    float before = Forward(ai);
    Step(10);
    EXPECT_LT(Forward(ai), before) << "no push while reloading: it coasts and turns";
}

TEST_F(ShipDriverTest, ASearchThatFindsNothingLeavesTheShipWithoutATarget) {
    game::ShipBody* enemy = nullptr;
    auto* ai = Ready<game::ShipEasyAI>({0, 0}, 0.0f, {0, 6}, &enemy);
    world.Destroy(enemy->gameObject());
    Step();
    EXPECT_EQ(ai->FindTarget(), nullptr);
    EXPECT_EQ(ai->target.Get(), nullptr);
    EXPECT_EQ(ai->targetWatchingModule->target.Get(), nullptr);
    // Without commands the ship only coasts: its motion dies away, nothing is pushed or fired.
    size_t balls = BallsLeft();
    float turn = std::fabs(Turn(ai)), forward = Forward(ai);
    Step(5);
    EXPECT_LT(std::fabs(Turn(ai)), turn);
    EXPECT_LE(Forward(ai), forward);
    EXPECT_EQ(BallsLeft(), balls);
}

TEST_F(ShipDriverTest, OutOfRangeOnlyTheHarderShipsTurnTheirCannons) {
    struct Case {
        const char* name;
        bool turns;
    };
    for (const Case c : {Case{"easy", false}, Case{"medium", true}, Case{"hard", true}}) {
        SCOPED_TRACE(c.name);
        game::ShipAIGroup* ai = nullptr;
        Vector2 at{30.0f * float(nextId), 0.0f};
        // 14 ahead: out of every driver's reach (8 and 11).
        if (std::string(c.name) == "easy") ai = Ready<game::ShipEasyAI>(at, 0.0f, at + Vector2{0, 14});
        if (std::string(c.name) == "medium") ai = Ready<game::ShipMediumAI>(at, 0.0f, at + Vector2{0, 14});
        if (std::string(c.name) == "hard") ai = Ready<game::ShipHardAI>(at, 0.0f, at + Vector2{0, 14});
        float rest = CannonAngle(ai);
        Step(5);
        EXPECT_EQ(std::fabs(CannonAngle(ai) - rest) > 0.01f, c.turns);
        EXPECT_GT(Forward(ai), 0.0f) << "sailing the route";
    }
}

TEST_F(ShipDriverTest, AMediumShipFiresOnlyWithItsBowOnTheTarget) {
    // Alongside: a clear ray, but the bow is 90 degrees off.
    auto* beside = Ready<game::ShipMediumAI>({0, 0}, 0.0f, {6, 0});
    size_t balls = BallsLeft();
    Step();
    EXPECT_EQ(BallsLeft(), balls);
    // Dead ahead: it fires.
    auto* ahead = Ready<game::ShipMediumAI>({40, 0}, 0.0f, {40, 6});
    balls = BallsLeft();
    Step();
    EXPECT_LT(BallsLeft(), balls);
    EXPECT_TRUE(beside->Body->Reloaded);
    EXPECT_FALSE(ahead->Body->Reloaded);
}

TEST_F(ShipDriverTest, CloseAndLoadedTheHardShipStopsToFaceFromFurtherOff) {
    // 2.1 off alongside with a rock between: the hard ship (closer than about 2.24) faces, the
    // easy one (closer than 2) sails on.
    MakeWall({1.05f, 0}, {0.1f, 2});
    MakeWall({41.05f, 0}, {0.1f, 2});
    auto* hard = Ready<game::ShipHardAI>({0, 0}, 0.0f, {2.1f, 0});
    auto* easy = Ready<game::ShipEasyAI>({40, 0}, 0.0f, {42.1f, 0});
    Step(5);
    EXPECT_NEAR(Forward(hard), 0.0f, 0.02f);
    EXPECT_GT(Forward(easy), 0.02f);
}
