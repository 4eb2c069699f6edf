// Contact calls are prepared only for components that may take them, and the physics sync reads
// placements on fast paths; these cases check that nothing is missed when things change later.

#include "physics_fixture.h"

using namespace physics_test;

namespace {

/// A dynamic circle with no contact handler of its own.
GameObject* SilentBall(PhysicsFixture& f, const std::string& name, Vector2 at, bool trigger = false) {
    GameObject* o = f.Make(name, at);
    o->AddComponent<Rigidbody2D>();
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetIsTrigger(trigger);
    return o;
}

GameObject* SilentWall(PhysicsFixture& f, const std::string& name, Vector2 at, bool trigger = false) {
    GameObject* o = f.Make(name, at);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->SetSize({1, 4});
    c->SetIsTrigger(trigger);
    return o;
}

}  // namespace

TEST_F(PhysicsFixture, HandlersAddedDuringATouchHearItsStayAndExit) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        lines.clear();
        GameObject* ball = SilentBall(*this, trigger ? "TBall" : "Ball", {0, 0}, trigger);
        GameObject* wall = SilentWall(*this, trigger ? "TWall" : "Wall", {0.9f, 0});
        Steps(5);  // touching for a while: every component there has turned the calls down
        EXPECT_TRUE(ball->GetComponent<Collider2D>()->IsTouching(wall->GetComponent<Collider2D>()));
        ball->AddComponent<ContactLog>()->lines = &lines;
        Steps(1);
        const std::string stay = trigger ? ":TriggerStay:" : ":CollisionStay:";
        EXPECT_EQ(Count(ball->name + stay + wall->name), 1u);
        EXPECT_EQ(Count(wall->name + stay + ball->name), 0u);
        wall->AddComponent<ContactLog>()->lines = &lines;
        Steps(1);
        EXPECT_EQ(Count(ball->name + stay + wall->name), 2u);
        EXPECT_EQ(Count(wall->name + stay + ball->name), 1u);
        ball->transform.localPosition = {-5, 0};
        Steps(1);
        const std::string exit = trigger ? ":TriggerExit:" : ":CollisionExit:";
        EXPECT_EQ(Count(ball->name + exit + wall->name), 1u);
        EXPECT_EQ(Count(wall->name + exit + ball->name), 1u);
        world.Destroy(ball);
        world.Destroy(wall);
        Steps(1);
    }
}

TEST_F(PhysicsFixture, BodysObjectHearsStaysOfAChildColliderWhenItStartsListening) {
    GameObject* tank = Make("Tank", {0, 0});
    tank->AddComponent<Rigidbody2D>();
    GameObject* hull = world.CreateObject("Hull", tank);
    hull->AddComponent<BoxCollider2D>();
    SilentWall(*this, "Wall", {0.9f, 0});
    Steps(5);
    EXPECT_TRUE(lines.empty());
    tank->AddComponent<ContactLog>()->lines = &lines;
    Steps(2);
    EXPECT_EQ(Count("Tank:CollisionStay:Wall"), 2u);
}

TEST_F(PhysicsFixture, AStayHandlerMayStartTheOtherSideListening) {
    // The first side's handler runs before the other side is looked at, so a listener it adds
    // there hears the same step's call. Box2D puts the box before the circle in their contact,
    // so the wall is the first side.
    struct Recruiter : Component {
        std::vector<std::string>* lines = nullptr;
        void OnCollisionStay2D(const Collision2D& c) override {
            if (!c.gameObject->GetComponent<ContactLog>())
                c.gameObject->AddComponent<ContactLog>()->lines = lines;
        }
    };
    GameObject* wall = SilentWall(*this, "Wall", {0.9f, 0});
    SilentBall(*this, "Ball", {0, 0});
    Steps(3);  // the ball's components have turned the stay calls down by now
    wall->AddComponent<Recruiter>()->lines = &lines;
    Steps(1);
    EXPECT_EQ(Count("Ball:CollisionStay:Wall"), 1u);
}

TEST_F(PhysicsFixture, PlacementsSetByCodeReachSleepingBodiesAndMovedParents) {
    // A body asleep on the scene root, moved from code.
    GameObject* ball = SilentBall(*this, "Ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    Steps(100);
    ASSERT_TRUE(rb->IsSleeping());
    ball->transform.localPosition = {4, 1};
    ball->transform.localRotation = 45;
    Steps(1);
    EXPECT_EQ(rb->position(), (Vector2{4, 1}));
    EXPECT_NEAR(rb->rotation(), 45.0f, 1e-4f);

    // A sleeping body on a child, carried by its moved and turned parent.
    GameObject* carrier = Make("Carrier", {10, 0});
    GameObject* rider = world.CreateObject("Rider", carrier);
    rider->transform.localPosition = {1, 0};
    auto* riderBody = rider->AddComponent<Rigidbody2D>();
    rider->AddComponent<CircleCollider2D>();
    Steps(100);
    ASSERT_TRUE(riderBody->IsSleeping());
    carrier->transform.localPosition = {20, 0};
    carrier->transform.localRotation = 90;
    Steps(1);
    EXPECT_NEAR(riderBody->position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(riderBody->position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(riderBody->rotation(), 90.0f, 1e-4f);

    // A static collider under a moved parent blocks at its new place.
    GameObject* walls = Make("Walls", {0, -20});
    GameObject* wall = world.CreateObject("Wall", walls);
    wall->AddComponent<BoxCollider2D>()->SetSize({1, 4});
    walls->transform.localPosition = {3, 30};
    GameObject* runner = Ball("Runner", {0, 30});
    runner->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Steps(60);
    EXPECT_EQ(Count("Runner:CollisionEnter:Wall"), 1u);
    EXPECT_NEAR(runner->transform.GetPosition().x, 2.0f, 0.05f);
}
