/*
 * Couples a scene component to a Box2D body that is made on demand and may come and go. EnsureBody
 * builds it from the stored values. While it lives, the setters write both the stored value and
 * the body, and DestroyBody saves the velocities so that a later body starts with them. The synced
 * and body fields record the last exchange between transform and body, so code that moves either
 * must refresh them. Stored angles are degrees and Box2D's are radians.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

#include "engine/physics/box2d_glue.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

// The lists are positional: a name's index is the integer stored for it, so "Static" reads as 2.
// Keep them in the enum's declaration order.
ENGINE_ENUM_NAMES(engine::RigidbodyType2D, "Dynamic", "Kinematic", "Static");
ENGINE_ENUM_NAMES(engine::CollisionDetectionMode2D, "Discrete", "Continuous");

namespace engine {

namespace {

b2BodyType BodyTypeToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

REGISTER_COMPONENT(Rigidbody2D);

Rigidbody2D::Rigidbody2D() {
    // Made with the object, so that a pooled copy's first time out does not allocate.
    attached.reserve(2);
    childColliders.reserve(2);
}

Rigidbody2D::~Rigidbody2D() {
    // A body made for a collider before this component woke up gets no OnDestroy.
    DestroyBody(true);
}

void Rigidbody2D::Describe(TypeDescriptor<Rigidbody2D>& d) {
    d.Field("bodyType", &Rigidbody2D::bodyTypeValue);
    d.Field("mass", &Rigidbody2D::massValue);
    d.Field("linearDrag", &Rigidbody2D::linearDragValue);
    d.Field("angularDrag", &Rigidbody2D::angularDragValue);
    d.Field("gravityScale", &Rigidbody2D::gravityScaleValue);
    d.Field("freezeRotation", &Rigidbody2D::freezeRotationValue);
    d.Field("collisionDetectionMode", &Rigidbody2D::collisionDetectionValue);
    d.Field("velocity", &Rigidbody2D::velocityValue);
    d.Field("angularVelocity", &Rigidbody2D::angularVelocityValue);
}

// Returns at once when a body exists. An object that is detached, dying or inactive, or a missing
// world, gives false, and the force and move calls then do nothing.
bool Rigidbody2D::EnsureBody() {
    if (body) return true;
    GameObject* object = gameObject();
    if (!object || !object->IsAttached() || object->IsDestroying() || !object->IsActiveInHierarchy())
        return false;
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return false;
    world = w;
    const Transform& t = object->transform;
    b2BodyDef def;
    def.type = BodyTypeToB2(bodyTypeValue);
    def.position = engine::ToB2(t.GetPosition());
    def.angle = t.GetRotation() * Mathf::Deg2Rad;
    def.linearVelocity = engine::ToB2(velocityValue);
    // Fixed rotation only stops contacts and torques from changing the spin; a starting spin would
    // still turn the body, so it is dropped here.
    def.angularVelocity = freezeRotationValue ? 0.0f : angularVelocityValue * Mathf::Deg2Rad;
    def.linearDamping = linearDragValue;
    def.angularDamping = angularDragValue;
    def.gravityScale = gravityScaleValue;
    def.fixedRotation = freezeRotationValue;
    def.bullet = collisionDetectionValue == CollisionDetectionMode2D::Continuous;
    def.enabled = IsEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = world->Box2D().CreateBody(&def);
    // Both sides are recorded as they now stand, so the new body does not look moved.
    syncedPosition = t.GetPosition();
    syncedRotation = t.GetRotation();
    bodyPosition = FromB2(body->GetPosition());
    bodyAngle = body->GetAngle();
    world->AddBody(this);
    UpdateMass();
    return true;
}

// Does nothing without a body, so the destructor may safely follow OnDestroy.
void Rigidbody2D::DestroyBody(bool reattachColliders) {
    if (!body || !world) return;
    velocityValue = FromB2(body->GetLinearVelocity());
    angularVelocityValue = body->GetAngularVelocity() * Mathf::Rad2Deg;
    std::vector<Collider2D*> former;
    // The list is taken away first, so the loops below are unaffected if the calls they make
    // change attached.
    former.swap(attached);
    // Destroying the body ends its touches (queueing the exits) and frees its fixtures.
    world->Box2D().DestroyBody(body);
    body = nullptr;
    for (Collider2D* c : former) c->ForgetBody();
    world->RemoveBody(this);
    // A move asked of the old body must not carry over to the next one.
    hasMoveTarget = hasTurnTarget = false;
    if (!reattachColliders) return;
    // Colliders that stay behind become static or join a body further up.
    for (Collider2D* c : former)
        if (c->InWorld() && !c->gameObject()->IsDestroying()) c->Attach();
}

void Rigidbody2D::OnEnable() {
    // Must be taken before EnsureBody, after which body is set in both cases. A body made just now
    // already has the current transform.
    bool existed = body != nullptr;
    if (!EnsureBody()) return;
    if (existed && !body->IsEnabled()) {
        // The object may have been moved while the body was out of the simulation.
        const Transform& t = gameObject()->transform;
        // Moved while still disabled, because enabling puts the fixtures into the broad phase at
        // the body's current transform; the other order would start them at the old place.
        body->SetTransform(engine::ToB2(t.GetPosition()), t.GetRotation() * Mathf::Deg2Rad);
        syncedPosition = t.GetPosition();
        syncedRotation = t.GetRotation();
        bodyPosition = FromB2(body->GetPosition());
        bodyAngle = body->GetAngle();
        body->SetEnabled(true);
    }
    // Colliders already in the world below this object (static, or on a body further up)
    // now belong to this body.
    gameObject()->GetComponentsInChildren(childColliders);
    // The nearest body above a collider owns it: if a child has its own Rigidbody2D, the colliders
    // there stay with the child. Those already on this body are skipped.
    for (Collider2D* c : childColliders)
        if (c->InWorld() && c->rigidbody != this &&
            c->gameObject()->GetComponentInParent<Rigidbody2D>() == this) {
            c->Detach();
            c->Attach();
        }
}

void Rigidbody2D::OnDisable() {
    // The body is kept, so its velocity and fixtures are still there when OnEnable switches it
    // back on.
    if (body) body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() { DestroyBody(true); }

// Box2D recomputes mass from the fixtures when the type or fixed rotation changes, so those
// setters must call this afterwards. Only dynamic bodies carry mass.
void Rigidbody2D::UpdateMass() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Fixtures carry density 1, so the shapes give the centre and the shape of the inertia;
    // both are then scaled to the authored mass.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // Zero, negative and NaN masses become 0.0001; Box2D itself would turn a mass of zero or less
    // into 1.
    float m = massValue > 1e-4f ? massValue : 1e-4f;
    // Shapes without area, such as edges, have no mass, and the test keeps them out of the
    // division. A 2 by 3 box weighs 6 at density 1; with an authored mass of 12 its inertia is
    // doubled.
    if (body->GetFixtureList() && md.mass > 0.0f) {
        md.I *= m / md.mass;
    } else {
        md.center.SetZero();
        md.I = m * (1.0f / 6.0f);  // a unit square's, so torque still turns a shapeless body
    }
    md.mass = m;
    body->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyTypeValue = type;
    if (!body) return;
    body->SetType(BodyTypeToB2(type));
    UpdateMass();
}

void Rigidbody2D::SetMass(float value) {
    massValue = value;
    UpdateMass();
}

void Rigidbody2D::SetLinearDrag(float value) {
    linearDragValue = value;
    if (body) body->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDragValue = value;
    if (body) body->SetAngularDamping(value);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScaleValue = value;
    if (body) body->SetGravityScale(value);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    freezeRotationValue = value;
    // Box2D clears the live spin itself; the stored one is cleared to match, so a later body does
    // not bring it back.
    if (value) angularVelocityValue = 0;
    if (!body) return;
    body->SetFixedRotation(value);
    UpdateMass();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    collisionDetectionValue = mode;
    if (body) body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::velocity() const { return body ? FromB2(body->GetLinearVelocity()) : velocityValue; }

void Rigidbody2D::SetVelocity(Vector2 value) {
    velocityValue = value;
    if (body) body->SetLinearVelocity(engine::ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
    return body ? body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocityValue;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would accept the spin even on a body with fixed rotation and turn it, so it is refused
    // here.
    if (freezeRotationValue) return;
    angularVelocityValue = degreesPerSecond;
    if (body) body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    return body ? FromB2(body->GetPosition()) : gameObject()->transform.GetPosition();
}

float Rigidbody2D::rotation() const {
    return body ? body->GetAngle() * Mathf::Rad2Deg : gameObject()->transform.GetRotation();
}

void Rigidbody2D::SetPosition(Vector2 world) {
    Transform& t = gameObject()->transform;
    t.SetPosition(world);
    if (!body) return;
    body->SetTransform(engine::ToB2(world), body->GetAngle());
    body->SetAwake(true);
    // Read back rather than copied from the argument, so the record holds what the transform and
    // body report. SetTransform does not wake a body, hence the call above.
    syncedPosition = t.GetPosition();
    bodyPosition = FromB2(body->GetPosition());
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = gameObject()->transform;
    t.SetRotation(degrees);
    if (!body) return;
    body->SetTransform(body->GetPosition(), degrees * Mathf::Deg2Rad);
    body->SetAwake(true);
    syncedRotation = t.GetRotation();
    bodyAngle = body->GetAngle();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!EnsureBody()) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
    else
        body->ApplyForceToCenter(engine::ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!EnsureBody()) return;
    // Only rotates, without adding the body's position: at 90 degrees a force of (0, 1) becomes
    // (-1, 0).
    AddForce(FromB2(body->GetWorldVector(engine::ToB2(force))), mode);
}

// A force off the centre of mass also turns the body: (0, 10) applied 2 units to its right gives a
// torque of 20.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!EnsureBody()) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(engine::ToB2(force), engine::ToB2(worldPoint), true);
    else
        body->ApplyForce(engine::ToB2(force), engine::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!EnsureBody() || freezeRotationValue) return;
    // With an inertia of 1, an impulse of 180 adds 180 degrees per second.
    float t = torque * Mathf::Deg2Rad;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(t, true);
    else
        body->ApplyTorque(t, true);
}

void Rigidbody2D::MovePosition(Vector2 world) {
    if (!EnsureBody()) return;
    hasMoveTarget = true;
    moveTarget = world;
    // The parameter hides the member, hence this->. EnsureBody has set the member. A second call
    // before the step replaces the target.
    this->world->NoteMoveTarget();
    body->SetAwake(true);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!EnsureBody()) return;
    hasTurnTarget = true;
    turnTarget = degrees;
    world->NoteMoveTarget();
    body->SetAwake(true);
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    // Without a body the turning is left out and the stored linear velocity is the answer.
    if (!body) return velocityValue;
    return FromB2(body->GetLinearVelocityFromWorldPoint(engine::ToB2(worldPoint)));
}

bool Rigidbody2D::IsSleeping() const { return body ? !body->IsAwake() : false; }

void Rigidbody2D::WakeUp() {
    if (body) body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (body) body->SetAwake(false);
}

}  // namespace engine
