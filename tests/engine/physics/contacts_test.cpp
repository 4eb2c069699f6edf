/*
 * Checks which contact and trigger calls reach which object, in what order and with what data, as
 * bodies meet, part, vanish or change shape. Most tests place balls and walls from the fixture,
 * run steps and count text lines that the objects' ContactLog components wrote; small handler
 * components destroy or disable things in the middle of a call. A touch gives an enter, then
 * stays, then an exit, delivered to both sides as long as each side still exists and is active.
 * Destroying is put off to the end of the frame, but a destroyed object stops receiving calls at
 * once.
 */
#include "physics_fixture.h"

using namespace physics_test;

namespace {

/// Keeps the last solid contact it received.
struct CollisionProbe : Component {
    // Copied in the handler so that the test can read it after the steps have run.
    Collision2D last;
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        last = c;
        ++enters;
    }
};

/// Destroys whatever it runs into.
struct DestroyOnHit : Component {
    // Destroy marks the object during the call and removes it at the end of the frame, so the
    // physics step can finish with its contacts.
    void OnCollisionEnter2D(const Collision2D& c) override { Engine::Current()->Destroy(c.gameObject); }
    void OnTriggerEnter2D(Collider2D* other) override { Engine::Current()->Destroy(other->gameObject()); }
};

/// Switches its own collider off on the first touch, as a pooled projectile does.
struct DisableColliderOnTrigger : Component {
    void OnTriggerEnter2D(Collider2D*) override {
        gameObject()->GetComponent<Collider2D>()->SetEnabled(false);
    }
};

/// Destroys its own object on every stay call and counts them.
struct DestroySelfOnStay : Component {
    // Points to a counter owned by the test, because this component is gone by the time the count
    // is read.
    int* stays = nullptr;
    void OnCollisionStay2D(const Collision2D&) override {
        ++*stays;
        Engine::Current()->Destroy(gameObject());
    }
};

/// Turns its object a little every physics step, as a turret does.
struct Spinner : Component {
    // Changes the transform and not a body, so a collider below a rigidbody has to be reshaped in
    // place as it turns.
    void FixedUpdate() override { transform().localRotation += 2.0f; }
};

}  // namespace

TEST_F(PhysicsFixture, CollisionEnterStayExitReachBothSides) {
    GameObject* ball = Ball("Ball", {0, 0});
    Wall("Wall", {3, 0}, {1, 4});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    // The ball touches the wall's face at 2.5 when its centre reaches 2, after about 20 steps. The
    // remaining 20 or so steps supply the stays.
    Steps(40);
    EXPECT_EQ(Count("Ball:CollisionEnter:Wall"), 1u);
    EXPECT_EQ(Count("Wall:CollisionEnter:Ball"), 1u);
    EXPECT_GT(Count("Ball:CollisionStay:Wall"), 10u);
    EXPECT_EQ(Count("Ball:CollisionStay:Wall"), Count("Wall:CollisionStay:Ball"));
    EXPECT_NEAR(ball->transform.GetPosition().x, 2.0f, 0.05f) << "the wall stops the ball";
    ball->GetComponent<Rigidbody2D>()->SetVelocity({-5, 0});
    Steps(10);
    EXPECT_EQ(Count("Ball:CollisionExit:Wall"), 1u);
    EXPECT_EQ(Count("Wall:CollisionExit:Ball"), 1u);
    // Once the exit has been delivered, a separated pair must stay silent.
    lines.clear();
    Steps(5);
    EXPECT_TRUE(lines.empty());
}

// Both sides get the same contact seen from their own end: collider, gameObject and rigidbody name
// the other side, while otherCollider and otherRigidbody name the receiver's own. Normal and
// relative velocity change sign between the two.
TEST_F(PhysicsFixture, CollisionDescribesTheOtherSideToEachReceiver) {
    GameObject* ball = Ball("Ball", {0, 0});
    GameObject* wall = Wall("Wall", {3, 0}, {1, 4});
    auto* ballProbe = ball->AddComponent<CollisionProbe>();
    auto* wallProbe = wall->AddComponent<CollisionProbe>();
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetVelocity({5, 0});
    Steps(40);
    ASSERT_EQ(ballProbe->enters, 1);
    ASSERT_EQ(wallProbe->enters, 1);

    const Collision2D& seenByBall = ballProbe->last;
    EXPECT_EQ(seenByBall.collider, wall->GetComponent<Collider2D>());
    EXPECT_EQ(seenByBall.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(seenByBall.gameObject, wall);
    EXPECT_EQ(seenByBall.rigidbody, nullptr) << "the wall is static";
    EXPECT_EQ(seenByBall.otherRigidbody, rb);
    ASSERT_GE(seenByBall.contactCount, 1);
    EXPECT_NEAR(seenByBall.point.x, 2.5f, 0.05f);
    EXPECT_NEAR(seenByBall.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(seenByBall.normal.x, -1.0f, 1e-3f) << "the normal points at the receiver";
    // The other side's velocity minus the receiver's, taken from before the impact: 0 - 5 = -5 for
    // the ball and 5 - 0 = 5 for the wall.
    EXPECT_NEAR(seenByBall.relativeVelocity.x, -5.0f, 1e-3f);

    const Collision2D& seenByWall = wallProbe->last;
    EXPECT_EQ(seenByWall.collider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(seenByWall.gameObject, ball);
    EXPECT_EQ(seenByWall.rigidbody, rb);
    EXPECT_NEAR(seenByWall.normal.x, 1.0f, 1e-3f);
    EXPECT_NEAR(seenByWall.relativeVelocity.x, 5.0f, 1e-3f);
}

TEST_F(PhysicsFixture, TriggerEnterStayExitReachBothSidesAndBlockNothing) {
    GameObject* ball = Ball("Ball", {0, 0});
    Wall("Zone", {3, 0}, {1, 4}, /*trigger=*/true);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    // The zone spans 2.5 to 3.5, so the ball is inside from centre 2 to centre 4, about 20 steps,
    // and ends near 5.
    Steps(50);  // one second: through the zone and out
    EXPECT_GT(ball->transform.GetPosition().x, 4.9f) << "a trigger blocks nothing";
    for (const char* line : {"Ball:TriggerEnter:Zone", "Zone:TriggerEnter:Ball", "Ball:TriggerExit:Zone",
                             "Zone:TriggerExit:Ball"})
        EXPECT_EQ(Count(line), 1u) << line;
    EXPECT_GT(Count("Ball:TriggerStay:Zone"), 0u);
    EXPECT_EQ(Count("Ball:TriggerStay:Zone"), Count("Zone:TriggerStay:Ball"));
    EXPECT_EQ(Count("Ball:CollisionEnter:Zone"), 0u);
    // Finds the first line of each kind; their positions in the log give the order of the calls.
    auto enter = std::find(lines.begin(), lines.end(), "Ball:TriggerEnter:Zone");
    auto stay = std::find(lines.begin(), lines.end(), "Ball:TriggerStay:Zone");
    auto exit = std::find(lines.begin(), lines.end(), "Ball:TriggerExit:Zone");
    EXPECT_TRUE(enter < stay && stay < exit);
}

TEST_F(PhysicsFixture, HandlerMayDestroyTheOtherObject) {
    GameObject* shell = Ball("Shell", {0, 0}, 0.2f);
    shell->AddComponent<DestroyOnHit>();
    GameObject* tank = Ball("Tank", {3, 0});
    // Turns false once the object is destroyed, so the test can ask about the tank without
    // touching the raw pointer.
    Ref<GameObject> tankRef(tank);
    shell->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    Steps(30);
    EXPECT_FALSE(tankRef) << "the tank is gone at the end of the frame";
    EXPECT_EQ(Count("Shell:CollisionEnter:Tank"), 1u);
    // The shell's side is called first and destroys the tank, so the tank's turn in the same
    // contact has to be skipped.
    EXPECT_EQ(Count("Tank:CollisionEnter:Shell"), 0u) << "destroyed before its own call came";
    EXPECT_EQ(Count("Tank:CollisionStay:Shell"), 0u);
    EXPECT_EQ(Count("Shell:CollisionExit:Tank"), 1u) << "the survivor learns the touch ended";
    EXPECT_EQ(world.Physics().TouchingPairCount(), 0u);
}

// The same rule for triggers, with the handler on a static object. The mine still gets its exit,
// although the tank it names is on its way out.
TEST_F(PhysicsFixture, TriggerHandlerMayDestroyTheOtherObject) {
    GameObject* mine = Wall("Mine", {3, 0}, {1, 1}, /*trigger=*/true);
    mine->AddComponent<DestroyOnHit>();
    GameObject* tank = Ball("Tank", {0, 0});
    Ref<GameObject> tankRef(tank);
    tank->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Steps(40);
    EXPECT_FALSE(tankRef);
    EXPECT_EQ(Count("Mine:TriggerEnter:Tank"), 1u);
    EXPECT_EQ(Count("Mine:TriggerExit:Tank"), 1u);
    EXPECT_EQ(Count("Tank:TriggerEnter:Mine"), 0u);
}

TEST_F(PhysicsFixture, DestroyedObjectGetsNoMoreCallsInTheSameFrame) {
    GameObject* ball = Ball("Ball", {0, 0});
    int stays = 0;
    // The component is added after the ball's log, and its counter is set before any step can call
    // it.
    ball->AddComponent<DestroySelfOnStay>()->stays = &stays;
    Wall("Wall", {1.0f, 0}, {1, 4});  // already touching the ball
    // The frame is longer than a step on purpose: the destroyed ball stays in memory until the
    // frame ends, so later steps would call it again if it were not held back. The first stay has
    // to be the last.
    world.RunFrames(1, 0.1f);         // five physics steps in one frame
    EXPECT_EQ(stays, 1);
}

TEST_F(PhysicsFixture, DestroyingAnObjectWhileTouchingEndsTheTouchForTheOther) {
    GameObject* ball = Ball("Ball", {0, 0});
    Wall("Wall", {1.0f, 0}, {1, 4});
    Steps(3);
    ASSERT_EQ(Count("Wall:CollisionEnter:Ball"), 1u);
    // Destroyed from outside a handler this time. The wall must hear the exit, while the ball,
    // already destroyed, must not.
    world.Destroy(ball);
    Steps(2);
    EXPECT_EQ(Count("Wall:CollisionExit:Ball"), 1u);
    EXPECT_EQ(Count("Ball:CollisionExit:Wall"), 0u);
    EXPECT_EQ(world.Physics().BodyCount(), 0u);
    EXPECT_EQ(world.Physics().ColliderCount(), 1u);
}

TEST_F(PhysicsFixture, DisablingAColliderWhileTouchingEndsTheTouchAndEnablingStartsItAgain) {
    GameObject* ball = Ball("Ball", {3, 0}, 0.3f);
    Wall("Zone", {3, 0}, {2, 2}, /*trigger=*/true);
    Steps(3);
    ASSERT_EQ(Count("Zone:TriggerEnter:Ball"), 1u);
    auto* collider = ball->GetComponent<Collider2D>();
    // Switching off the collider ends the touch for both sides, because the ball's object and its
    // ContactLog are still active.
    collider->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Count("Zone:TriggerExit:Ball"), 1u);
    EXPECT_EQ(Count("Ball:TriggerExit:Zone"), 1u) << "the object's other components still hear it";
    lines.clear();
    Steps(3);
    EXPECT_TRUE(lines.empty());
    // Enabling inside the zone counts as a new touch, so an enter comes even though nothing has
    // moved.
    collider->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(Count("Zone:TriggerEnter:Ball"), 1u);

    lines.clear();
    // Deactivating the whole object silences its ContactLog too, so the zone alone hears the exit.
    ball->SetActive(false);
    Steps(1);
    EXPECT_EQ(Count("Zone:TriggerExit:Ball"), 1u);
    EXPECT_EQ(Count("Ball:TriggerExit:Zone"), 0u) << "an inactive object hears nothing";
}

// The shell drops its collider in the middle of the first touch. The target still gets its enter
// and a matching exit, with no stay between them, and the body keeps its speed: 0.8 s at 10
// units/s would take it to 8.
TEST_F(PhysicsFixture, HandlerMayDisableItsOwnCollider) {
    GameObject* shell = Ball("Shell", {0, 0}, 0.2f, /*trigger=*/true);
    shell->AddComponent<DisableColliderOnTrigger>();
    Wall("Target", {3, 0}, {1, 1});
    shell->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    Steps(40);
    EXPECT_EQ(Count("Target:TriggerEnter:Shell"), 1u);
    EXPECT_EQ(Count("Target:TriggerExit:Shell"), 1u);
    EXPECT_EQ(Count("Target:TriggerStay:Shell"), 0u);
    EXPECT_GT(shell->transform.GetPosition().x, 5.0f) << "flies on without a collider";
}

TEST_F(PhysicsFixture, IgnoredPairsPassThroughEachOther) {
    GameObject* a = Ball("A", {0, 0});
    GameObject* b = Ball("B", {3, 0});
    GameObject* wall = Wall("Wall", {6, 0}, {1, 4});
    auto* ca = a->GetComponent<Collider2D>();
    Physics2D::IgnoreCollision(ca, b->GetComponent<Collider2D>());
    // Asked with the arguments swapped, since the order of an ignored pair must not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(b->GetComponent<Collider2D>(), ca));
    a->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    // Enough for 7 units of free flight; A passes B and stops at about 5, against the wall's face
    // at 5.5.
    Steps(70);
    EXPECT_GT(a->transform.GetPosition().x, 4.5f) << "A went through B";
    EXPECT_NEAR(b->transform.GetPosition().x, 3.0f, 1e-4f) << "B was not pushed";
    EXPECT_EQ(Count("A:CollisionEnter:B"), 0u);
    EXPECT_EQ(Count("A:CollisionEnter:Wall"), 1u) << "A still hits everything else";

    // Ignoring a pair that touches ends the touch at the next step.
    lines.clear();
    Physics2D::IgnoreCollision(ca, wall->GetComponent<Collider2D>());
    Steps(1);
    EXPECT_EQ(Count("A:CollisionExit:Wall"), 1u);
    // False as the third argument lifts the ignore again.
    Physics2D::IgnoreCollision(ca, wall->GetComponent<Collider2D>(), false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(ca, wall->GetComponent<Collider2D>()));
}

TEST_F(PhysicsFixture, IgnoringSurvivesDisablingAndEndsWithTheCollider) {
    GameObject* a = Ball("A", {0, 0});
    GameObject* b = Ball("B", {0.5f, 0});  // overlapping
    auto* ca = a->GetComponent<Collider2D>();
    auto* cb = b->GetComponent<Collider2D>();
    Physics2D::IgnoreCollision(ca, cb);
    // Leaving and rejoining the simulation must not lose the ignored pair. The balls overlap, so a
    // lost entry would write enter lines within the next steps.
    ca->SetEnabled(false);
    ca->SetEnabled(true);
    Steps(5);
    EXPECT_TRUE(lines.empty()) << "still ignored after a disable";
    world.Destroy(b);
    Steps(1);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(ca, cb));
}

TEST_F(PhysicsFixture, ChildCollidersReportToTheirBodysObjectToo) {
    GameObject* tank = Make("Tank", {0, 0});
    auto* rb = tank->AddComponent<Rigidbody2D>();
    // The tank has no collider of its own; what it logs comes from the hull's collider, passed on
    // to the object that holds the body.
    tank->AddComponent<ContactLog>()->lines = &lines;
    GameObject* hull = world.CreateObject("Hull", tank);
    hull->transform.localPosition = {0.5f, 0};
    hull->AddComponent<BoxCollider2D>();
    hull->AddComponent<ContactLog>()->lines = &lines;
    Wall("Wall", {3, 0}, {1, 4});
    EXPECT_EQ(hull->GetComponent<Collider2D>()->attachedRigidbody(), rb);
    rb->SetVelocity({4, 0});
    Steps(40);
    EXPECT_EQ(Count("Hull:CollisionEnter:Wall"), 1u);
    EXPECT_EQ(Count("Tank:CollisionEnter:Wall"), 1u);
    // The wall sees the collider's object, the hull, and not the tank that carries the body.
    EXPECT_EQ(Count("Wall:CollisionEnter:Hull"), 1u);
    // The hull's front is 0.5 + 0.5 = 1 ahead of the tank, so the tank stops at 2.5 - 1 = 1.5.
    EXPECT_NEAR(tank->transform.GetPosition().x, 1.5f, 0.05f) << "the hull's box stops the tank";
}

// A concave outline is made of several convex pieces, and the ball can touch more than one or pass
// from one to the next. Calls are counted per pair of colliders, so that must still give a single
// enter.
TEST_F(PhysicsFixture, ConcaveColliderTouchesAsOnePair) {
    GameObject* ball = Ball("Ball", {0, 0}, 0.5f);
    GameObject* wall = Make("Ell", {3, 0});
    // An L whose two arms both lie in the ball's way.
    wall->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-0.5f, -2}, {1.5f, -2}, {1.5f, 2}, {0.5f, 2}, {0.5f, -1}, {-0.5f, -1}});
    wall->AddComponent<ContactLog>()->lines = &lines;
    // The slanted path leads onto the low arm and along it towards the upright one.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({5, -1.5f});
    Steps(50);
    EXPECT_EQ(Count("Ball:CollisionEnter:Ell"), 1u);
    // Zero or one exit is accepted, as the ball may or may not have left the shape by the end.
    EXPECT_LE(Count("Ball:CollisionExit:Ell"), 1u);
}

// Turning the turret and resizing its box both change the collider's shape under the same body.
// The touch with the zone has to carry over each change, without an exit and a second enter.
TEST_F(PhysicsFixture, ReshapingAColliderKeepsItsTouches) {
    GameObject* tank = Make("Tank", {0, 0});
    tank->AddComponent<Rigidbody2D>();
    GameObject* turret = world.CreateObject("Turret", tank);
    auto* box = turret->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 2});
    turret->AddComponent<Spinner>();
    Wall("Zone", {0, 0}, {3, 3}, /*trigger=*/true);
    Steps(20);
    box->SetSize({0.6f, 2});
    Steps(20);
    EXPECT_EQ(Count("Zone:TriggerEnter:Turret"), 1u);
    EXPECT_EQ(Count("Zone:TriggerExit:Turret"), 0u) << "turning and resizing do not end the touch";
    EXPECT_GT(Count("Zone:TriggerStay:Turret"), 30u);
    // Forty steps at 2 degrees each.
    EXPECT_NEAR(turret->transform.GetRotation(), 80.0f, 1e-3f);
    // At 80 degrees the box's long side lies almost along x and reaches this point. Upright it
    // would end at x = -0.3.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.9f, 0.1f}), box) << "the box turned with its object";
}

// Both sides are destroyed in the same frame, so neither is left to be told that the touch ended.
TEST_F(PhysicsFixture, TouchingObjectsDestroyedTogetherHearNothing) {
    GameObject* a = Ball("A", {0, 0});
    GameObject* b = Ball("B", {0.8f, 0});
    Steps(2);
    ASSERT_EQ(Count("A:CollisionEnter:B"), 1u);
    lines.clear();
    world.Destroy(a);
    world.Destroy(b);
    Steps(3);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(world.Physics().TouchingPairCount(), 0u);
}

TEST_F(PhysicsFixture, SceneChangeDropsTouchesWithoutCalls) {
    int loads = 0;
    // Builds the same scene on each load, so equal names appear in the old and the new world and
    // the cleared log tells them apart.
    world.SetSceneLoader([&](Engine&, const std::string&) {
        ++loads;
        Ball("A", {0, 0});
        Ball("B", {0.8f, 0});
        Wall("Zone", {0, 0}, {4, 4}, /*trigger=*/true);
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("Field"));
    Steps(3);
    lines.clear();
    world.LoadScene("Field");  // at the end of the next frame
    // The first frame still runs the old scene and swaps it at its end; the other two frames run
    // the new one.
    Steps(3);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Count("Zone:TriggerExit:A"), 0u) << "the old scene's objects are gone without calls";
    EXPECT_EQ(Count("Zone:TriggerEnter:A"), 1u) << "the new scene's touches begin";
    // Two balls from the new scene; the old ones must be gone, and the zone has no rigidbody to
    // count.
    EXPECT_EQ(world.Physics().BodyCount(), 2u);
}
