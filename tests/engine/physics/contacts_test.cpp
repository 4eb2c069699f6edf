#include "physics_fixture.h"

using namespace physics_test;

TEST_F(PhysicsFixture, CollisionEnterStayExitReachBothSides) {
    GameObject* ball = Ball("Ball", {0, 0});
    Wall("Wall", {3, 0}, {1, 4});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Steps(40);
    EXPECT_EQ(Count("Ball:CollisionEnter:Wall"), 1u);
    EXPECT_EQ(Count("Wall:CollisionEnter:Ball"), 1u);
    EXPECT_GT(Count("Ball:CollisionStay:Wall"), 0u);
    EXPECT_EQ(Count("Ball:CollisionStay:Wall"), Count("Wall:CollisionStay:Ball"));
    ball->GetComponent<Rigidbody2D>()->SetVelocity({-5, 0});
    Steps(10);
    EXPECT_EQ(Count("Ball:CollisionExit:Wall"), 1u);
    EXPECT_EQ(Count("Wall:CollisionExit:Ball"), 1u);
}
