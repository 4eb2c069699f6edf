/*
 * Runs rigid bodies in a real engine world and compares transforms, velocities and point queries
 * with values worked out by hand. Changes travel both ways between an object's transform and its
 * body: a step writes simulated motion into the transform, and a position set on the transform is
 * picked up by the next step. Setters, impulses and enabling act at once, while forces, moves to a
 * target and destruction need a step or the end of a frame. The expected numbers rest on a physics
 * step of 0.02 s, so 50 steps make one second. The later tests cover colliders joining and leaving
 * bodies, sleep, teardown, reading fields from JSON and shapes too flat to use.
 */
#include <box2d/b2_world.h>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "physics_fixture.h"

using namespace physics_test;

namespace {

/// Pushes its body every physics step, as a move module does.
struct Driver : Component {
    // Zero by default use, set by the test after the component is added; a change takes effect at
    // the next physics step.
    Vector2 force;
    // A force lasts for one step, so it has to be added again in each FixedUpdate to give a steady
    // acceleration.
    void FixedUpdate() override { gameObject()->GetComponent<Rigidbody2D>()->AddForce(force); }
};

}  // namespace

// One second at (2, -1) takes (1, 1) to (3, 0). The y result also shows that no gravity acts on
// the ball, since any fall would add to the expected drop of 1.
TEST_F(PhysicsFixture, VelocityIntegratesPositionAndRotation) {
    GameObject* o = Ball("Ball", {1, 1});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetVelocity({2, -1});
    rb->SetAngularVelocity(90);
    // Damping would eat into the spin and leave the turn short of 90 degrees.
    rb->SetAngularDrag(0);
    Steps(50);  // one second
    EXPECT_NEAR(o->transform.GetPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(o->transform.GetPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(o->transform.GetRotation(), 90.0f, 0.01f);
    EXPECT_NEAR(rb->rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
}

// Checked as a range, because the exact value depends on how damping is integrated. Smooth decay
// gives 4 * e^-2, about 0.54, after one second; drag must slow the body without stopping or
// reversing it.
TEST_F(PhysicsFixture, LinearDragSlowsTheBody) {
    GameObject* o = Ball("Ball", {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetLinearDrag(2);
    rb->SetVelocity({4, 0});
    Steps(50);
    EXPECT_LT(rb->velocity().x, 1.0f);
    EXPECT_GT(rb->velocity().x, 0.0f);
}

// A transform changed between steps has to win over the body's own position. Ten steps at 1 unit/s
// add 0.2, so the ball ends at 10.2; if the body overwrote the transform it would be near 0.4.
TEST_F(PhysicsFixture, TransformMovedByCodeIsRespected) {
    GameObject* o = Ball("Ball", {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetVelocity({1, 0});
    Steps(10);
    o->transform.localPosition = {10, 10};
    o->transform.localRotation = 30;
    Steps(10);
    EXPECT_NEAR(o->transform.GetPosition().x, 10.2f, 1e-3f) << "moved on from where the code put it";
    EXPECT_NEAR(o->transform.GetPosition().y, 10.0f, 1e-3f);
    EXPECT_NEAR(o->transform.GetRotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";

    // SetPosition works in the other direction: body and transform agree straight away, with no
    // step in between.
    rb->SetPosition({-5, 0});
    EXPECT_EQ(o->transform.GetPosition(), (Vector2{-5, 0}));
    EXPECT_EQ(rb->position(), (Vector2{-5, 0}));
}

// The wall's near face moves from 2.5 to 5.5, so a ball of radius 0.5 has to stop with its centre
// at 5. A collider left at the old place would stop it at 2. Eighty steps would carry a free ball
// 8 units, enough to reach the wall.
TEST_F(PhysicsFixture, MovedStaticColliderBlocksAtItsNewPlace) {
    GameObject* wall = Wall("Wall", {3, 0}, {1, 4});
    wall->transform.localPosition = {6, 0};
    GameObject* ball = Ball("Ball", {0, 0});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Steps(80);
    EXPECT_NEAR(ball->transform.GetPosition().x, 5.0f, 0.05f);
}

TEST_F(PhysicsFixture, ForcesFollowMassAndTheBodysAxes) {
    GameObject* o = Ball("Ball", {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetMass(2);
    auto* driver = o->AddComponent<Driver>();
    driver->force = {4, 0};  // 2 units/s² on 2 kg
    Steps(50);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-3f);
    // The ideal distance is 1.0, but velocity is updated before position in each step, which gives
    // 2 * 0.02² * (50 * 51 / 2) = 1.02. The tolerance of 0.03 allows for that.
    EXPECT_NEAR(o->transform.GetPosition().x, 1.0f, 0.03f);
    driver->force = {};

    rb->SetVelocity({});
    // An impulse is divided by the mass and added to the velocity: 6 / 2 = 3. No step is run
    // before the check.
    rb->AddForce({0, 6}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().y, 3.0f, 1e-4f) << "an impulse changes the velocity at once";

    rb->SetVelocity({});
    rb->SetRotation(90);  // facing -x; its right hand is +y
    // The local direction (0, 2) turns by 90 degrees into (-2, 0) in the world, and mass 2 makes
    // it a velocity of (-1, 0).
    rb->AddRelativeForce({0, 2}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, -1.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f);
}

TEST_F(PhysicsFixture, TorqueTurnsAndFrozenRotationDoesNot) {
    GameObject* o = Ball("Ball", {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->AddTorque(10, ForceMode2D::Impulse);
    EXPECT_GT(rb->angularVelocity(), 0.0f) << "counter-clockwise";
    // Freezing clears the spin that is already there, and also blocks later attempts through both
    // the setter and a torque impulse.
    rb->SetFreezeRotation(true);
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
    rb->SetAngularVelocity(45);
    rb->AddTorque(10, ForceMode2D::Impulse);
    Steps(10);
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
}

// MovePosition gives a kinematic body the speed it needs to arrive within one step, so contacts
// see a real motion and push the crate. Afterwards the body's own velocity must read zero again,
// or it would drift on. MoveRotation follows the same pattern for the angle.
TEST_F(PhysicsFixture, MovePositionSweepsAndKeepsTheVelocity) {
    GameObject* pusher = Make("Pusher", {0, 0});
    auto* rb = pusher->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    pusher->AddComponent<BoxCollider2D>();
    // The pusher's right side starts at 0.5 and ends at 1.5, while the crate's left rim is at 0.7,
    // so the move runs into it.
    GameObject* crate = Ball("Crate", {1.2f, 0}, 0.5f);
    rb->MovePosition({1, 0});
    Steps(1);
    EXPECT_NEAR(pusher->transform.GetPosition().x, 1.0f, 1e-4f);
    EXPECT_EQ(rb->velocity(), (Vector2{0, 0}));
    Steps(1);
    EXPECT_GT(crate->transform.GetPosition().x, 1.4f) << "the kinematic move pushed the crate";
    rb->MoveRotation(45);
    Steps(1);
    EXPECT_NEAR(pusher->transform.GetRotation(), 45.0f, 1e-3f);
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
}

TEST_F(PhysicsFixture, StaticAndKinematicBodiesAreNotPushed) {
    GameObject* post = Make("Post", {2, 0});
    post->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    post->AddComponent<CircleCollider2D>();
    GameObject* ball = Ball("Ball", {0, 0});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    post->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});  // ignored by a static body
    // Unblocked, the ball would be at x = 3 after 0.6 s; the post has to hold it back and stay
    // exactly in place.
    Steps(30);
    EXPECT_EQ(post->transform.GetPosition(), (Vector2{2, 0}));
    EXPECT_LT(ball->transform.GetPosition().x, 1.1f);
}

TEST_F(PhysicsFixture, ChildColliderUsesItsPlaceAndTheLossyScale) {
    GameObject* tank = Make("Tank", {0, 0});
    tank->transform.localScale = {2, 2};
    tank->AddComponent<Rigidbody2D>();
    GameObject* turret = world.CreateObject("Turret", tank);
    turret->transform.localPosition = {1, 0};           // 2 world units right of the tank
    auto* box = turret->AddComponent<BoxCollider2D>();  // 1 x 1 local, 2 x 2 in the world
    // The box spans x from 1 to 3 and y from -1 to 1, so this point is just inside its corner and
    // the tank's centre is outside.
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 0.9f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);

    tank->transform.localRotation = 90;  // the turret swings to +y
    // The new rotation reaches the collider during a step; the query alone would still use the old
    // place.
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2.9f}), box);
    // The lossy scale drops from 2 to 2 * 0.5 = 1, so the box now spans y from 1.5 to 2.5 around
    // its unchanged centre at 2.
    turret->transform.localScale = {0.5f, 0.5f};
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2.7f}), nullptr) << "shrunk with its scale";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2.4f}), box);
}

TEST_F(PhysicsFixture, CollidersJoinABodyAddedLaterAndTurnStaticWhenItGoes) {
    GameObject* crate = Make("Crate", {0, 0});
    auto* box = crate->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = crate->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    rb->SetVelocity({1, 0});
    Steps(50);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), box) << "the box moved with the body";
    // Destroy takes effect at the end of a frame, hence the step before the checks.
    world.Destroy(rb);
    Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), box) << "left behind as a static box";
    // A collider without a rigidbody does not add to BodyCount, so zero is right even though the
    // box is still in the world.
    EXPECT_EQ(world.Physics().BodyCount(), 0u);
}

TEST_F(PhysicsFixture, DisabledBodyLeavesTheSimulationUntilEnabled) {
    GameObject* o = Ball("Ball", {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetVelocity({1, 0});
    rb->SetEnabled(false);
    Steps(10);
    EXPECT_EQ(o->transform.GetPosition(), (Vector2{0, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "its colliders are out too";
    o->transform.localPosition = {5, 0};
    // Enabling takes the place from the transform at once. The velocity set before the disable is
    // still in force, so ten more steps lead to 5.2.
    rb->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), o->GetComponent<Collider2D>()) << "back where the object is";
    Steps(10);
    EXPECT_NEAR(o->transform.GetPosition().x, 5.2f, 1e-3f);
}

// Deactivating the object takes its collider out of the world, and activating it puts the collider
// back at the transform's current position without waiting for a step.
TEST_F(PhysicsFixture, ReactivatedObjectComesBackWhereItWasPut) {
    GameObject* o = Ball("Ball", {0, 0});
    o->SetActive(false);
    EXPECT_EQ(world.Physics().ColliderCount(), 0u);
    o->transform.localPosition = {3, 3};
    o->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), o->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsFixture, RestingBodyFallsAsleepAndWakes) {
    GameObject* o = Ball("Ball", {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    // Two seconds at rest, well beyond the half second Box2D waits before it lets a still body
    // sleep.
    Steps(100);
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    rb->SetVelocity({1, 0});
    EXPECT_TRUE(rb->IsAwake()) << "a new velocity wakes it";
}

TEST_F(PhysicsFixture, WorldIsEmptyAgainOnceEverythingIsDestroyed) {
    // Counted before the objects are made, so the engine's own live objects do not disturb the
    // comparison at the end.
    size_t before = Object::LiveCount();
    GameObject* a = Ball("A", {0, 0});
    // A and B overlap and the wall touches A, so teardown has to clear live contacts as well as
    // bodies and colliders.
    GameObject* b = Ball("B", {0.5f, 0});
    GameObject* w = Wall("W", {0, 1}, {4, 1});
    Steps(3);
    world.Destroy(a);
    world.Destroy(b);
    world.Destroy(w);
    Steps(2);
    EXPECT_EQ(world.Physics().BodyCount(), 0u);
    EXPECT_EQ(world.Physics().ColliderCount(), 0u);
    EXPECT_EQ(world.Physics().TouchingPairCount(), 0u);
    // Box2D's own count also covers bodies that have no Rigidbody2D behind them, which BodyCount
    // would not show.
    EXPECT_EQ(world.Physics().Box2D().GetBodyCount(), 0);
    EXPECT_EQ(Object::LiveCount(), before);
}

// Follows the path a template takes: find the registry entry by type name, make the component,
// fill its fields from JSON, add it to a detached object, then let the world adopt the tree.
// Values read before adoption must hold once the components are live.
TEST_F(PhysicsFixture, TemplateFieldsConfigureTheComponents) {
    struct Case {
        const char* type;
        const char* json;
    };
    const Case cases[] = {
        {"Rigidbody2D",
         R"({"bodyType":"Kinematic","mass":3,"linearDrag":0.5,"angularDrag":1,"freezeRotation":true,
                           "gravityScale":0,"collisionDetectionMode":"Continuous","velocity":[1,2],"angularVelocity":0})"},
        {"BoxCollider2D",
         R"({"size":[2,3],"offset":[0.5,0],"isTrigger":true,"friction":0.1,"bounciness":0.5})"},
        {"CircleCollider2D", R"({"radius":1.5})"},
        {"PolygonCollider2D", R"({"points":[[0,0],[2,0],[0,2]]})"},
    };
    auto tree = GameObject::Create("Thing");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(c.type);
        ASSERT_NE(entry, nullptr);
        auto component = entry->make();
        EXPECT_STREQ(component->TypeName(), c.type);
        ReadContext ctx;
        // With strict keys an unknown field name becomes an error, so a renamed or missing field
        // fails here instead of being passed over.
        ctx.strictKeys = true;
        ReadFields(*entry->fields, component.get(), Json::parse(c.json), ctx);
        EXPECT_TRUE(ctx.Ok()) << ctx.FirstError();
        tree->AddComponent(std::move(component));
    }
    GameObject* thing = world.Adopt(std::move(tree));
    auto* rb = thing->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->mass(), 3.0f);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_EQ(rb->velocity(), (Vector2{1, 2}));
    auto* box = thing->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), (Vector2{2, 3}));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(thing->GetComponent<CircleCollider2D>()->radius(), 1.5f);
    EXPECT_EQ(thing->GetComponent<PolygonCollider2D>()->points().size(), 3u);
    // The point lies in the triangle, as 0.2 + 1.6 is below 2, but above the box's top at 1.5 and
    // about 1.61 from the centre, outside the circle of 1.5. The polygon is thus the one possible
    // answer.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 1.6f}), thing->GetComponent<PolygonCollider2D>());

    // An unknown enum name has to be reported as a read error. The component needs no object or
    // world for this.
    ReadContext bad;
    bad.strictKeys = true;
    Rigidbody2D other;
    ReadFields(*ComponentRegistry::Find("Rigidbody2D")->fields, &other,
               Json::parse(R"({"bodyType":"Floating"})"), bad);
    EXPECT_FALSE(bad.Ok());
}

TEST_F(PhysicsFixture, DegenerateShapesAreSkippedWithAWarning) {
    LogCapture log;
    GameObject* o = Make("Flat", {0, 0});
    o->AddComponent<BoxCollider2D>()->SetSize({0, 1});
    o->AddComponent<CircleCollider2D>()->SetRadius(0);
    o->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    Steps(2);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // One warning for each of zero width, zero radius and corners in a line. The exact count also
    // shows that the two steps do not repeat them.
    EXPECT_EQ(log.Count("degenerate"), 3u);
}
