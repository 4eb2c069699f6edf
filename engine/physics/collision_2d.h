#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// One point where two solid colliders touch.
struct ContactPoint2D {
    /// World position of the contact.
    Vector2 point;
    /// Unit surface normal, pointing from the other collider towards the receiving one.
    Vector2 normal;
};

/// What a solid contact call (OnCollisionEnter2D/Stay2D/Exit2D) receives. Seen from the
/// receiving object: `collider` is the other object's collider, `otherCollider` its own.
/// The pointers are valid during the call only; keep a Ref to hold on to them.
struct Collision2D {
    /// The incoming (other) collider.
    Collider2D* collider = nullptr;
    /// The receiving object's own collider.
    Collider2D* otherCollider = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// The other collider's body, or nullptr for a static collider.
    Rigidbody2D* rigidbody = nullptr;
    /// The receiving collider's body, or nullptr.
    Rigidbody2D* otherRigidbody = nullptr;
    /// Velocity of the other body relative to the receiving one at the contact, world units per
    /// second (at the moment of first touch for an enter call).
    Vector2 relativeVelocity;
    /// First contact point and its normal (zero when contactCount is 0, as on exit).
    Vector2 point;
    Vector2 normal;
    int contactCount = 0;
    ContactPoint2D contacts[2];

    ContactPoint2D GetContact(int index) const { return contacts[index < 0 ? 0 : index > 1 ? 1 : index]; }
};

}  // namespace engine
