#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

/// How a body moves: pushed by forces and contacts, moved only by its velocity, or not at all.
/// Contacts (solid or trigger) need a Dynamic body on at least one side: a Kinematic body meets
/// Dynamic ones only, never static colliders or other Kinematic bodies. Give projectiles and
/// other moving triggers that must notice walls a Dynamic body.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
/// Force: continuous, applied over the next step (newtons). Impulse: an instant change of
/// momentum (newton-seconds).
enum class ForceMode2D { Force, Impulse };
/// Continuous sweeps fast bodies so they cannot pass through thin walls between two steps.
enum class CollisionDetectionMode2D { Discrete, Continuous };

/// A 2D physics body. The colliders on its object and on its children (down to a child with a
/// body of its own) move with it. The physics step moves the object; moving the object's
/// transform from code teleports the body at the next step. A disabled body takes no part in
/// the simulation (its colliders neither move nor touch anything) until enabled again.
/// Angles are degrees, counter-clockwise positive, as on Transform.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;
    static void Describe(TypeDescriptor<Rigidbody2D>& d);
    const char* TypeName() const override { return "Rigidbody2D"; }

    RigidbodyType2D bodyType() const { return bodyTypeValue; }
    void SetBodyType(RigidbodyType2D type);
    /// Mass in kilograms; the colliders' shapes only place the centre of mass and the inertia.
    float mass() const { return massValue; }
    void SetMass(float value);
    /// Linear damping per second (0: none).
    float linearDrag() const { return linearDragValue; }
    void SetLinearDrag(float value);
    /// Angular damping per second.
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float value);
    /// Scale of the world's gravity; the battlefield is seen from above, so the world has none.
    float gravityScale() const { return gravityScaleValue; }
    void SetGravityScale(float value);
    bool freezeRotation() const { return freezeRotationValue; }
    void SetFreezeRotation(bool value);
    CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetectionValue; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    /// World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    /// Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// The body's world position; setting it teleports the body and its object.
    Vector2 position() const;
    void SetPosition(Vector2 world);
    /// The body's world rotation in degrees; setting it turns the body and its object at once.
    float rotation() const;
    void SetRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// A force given in the body's own axes (x: right, y: forward).
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    /// Torque (Force) or angular impulse (Impulse), counted in degrees like the angular velocity.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to a position during the next step, sweeping (and pushing) what lies between;
    /// its velocity is left as it was.
    void MovePosition(Vector2 world);
    /// Turns the body to a rotation during the next step.
    void MoveRotation(float degrees);
    /// Velocity of the body at a world point, including its turning.
    Vector2 GetPointVelocity(Vector2 worldPoint) const;

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    /// The colliders that move with this body.
    const std::vector<Collider2D*>& AttachedColliders() const { return attached; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    /// Makes the Box2D body if the object is in the world; answers whether there is one.
    bool EnsureBody();
    void DestroyBody(bool reattachColliders);
    /// Sets the authored mass on the body after its shapes changed.
    void UpdateMass();

    // What the physics sync reads for every body every step, first, so it shares cache lines
    // with the component's own fields.
    b2Body* body = nullptr;
    // The transform as last exchanged with the body, to tell code moves from physics moves.
    Vector2 syncedPosition;
    float syncedRotation = 0.0f;
    Vector2 bodyPosition;
    float bodyAngle = 0.0f;
    // MovePosition / MoveRotation waiting for the next step.
    bool hasMoveTarget = false;
    bool hasTurnTarget = false;

    // Authored values; the live ones sit in the Box2D body once it exists.
    RigidbodyType2D bodyTypeValue = RigidbodyType2D::Dynamic;
    float massValue = 1.0f;
    float linearDragValue = 0.0f;
    float angularDragValue = 0.05f;
    float gravityScaleValue = 1.0f;
    bool freezeRotationValue = false;
    CollisionDetectionMode2D collisionDetectionValue = CollisionDetectionMode2D::Discrete;
    Vector2 velocityValue;
    float angularVelocityValue = 0.0f;

    PhysicsWorld* world = nullptr;
    int worldIndex = -1;
    std::vector<Collider2D*> attached;
    std::vector<Collider2D*> childColliders;  // OnEnable's scratch list
    Vector2 moveTarget;
    float turnTarget = 0.0f;
    Vector2 velocityBeforeMove;
    float angularVelocityBeforeMove = 0.0f;
};

}  // namespace engine
