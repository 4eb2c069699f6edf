/*
 * Converts between an object's local placement and the world by walking up the parent chain on
 * each call. World values are not stored, so moving a parent carries its descendants along without
 * any update.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner->GetParent();
    return p ? &p->transform : nullptr;
}

// Scale, then rotation, then position: with scale 2, rotation 180 and position (5, 0), the point
// (1, 0) becomes (2, 0), (-2, 0) and (3, 0).
Vector2 Transform::TransformPoint(Vector2 local) const {
    Vector2 scaled{local.x * localScale.x, local.y * localScale.y};
    Vector2 inParent = scaled.Rotated(localRotation) + localPosition;
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost ancestor first.
Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    Transform* p = parent();
    Vector2 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector2 unrotated = (inParent - localPosition).Rotated(-localRotation);
    // An axis scaled to zero has no inverse and gives 0 instead of a division by zero.
    return {localScale.x != 0 ? unrotated.x / localScale.x : 0.0f,
            localScale.y != 0 ? unrotated.y / localScale.y : 0.0f};
}

Vector2 Transform::TransformDirection(Vector2 local) const { return local.Rotated(GetRotation()); }

Vector2 Transform::GetPosition() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector2 world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

// The sum is not wrapped: 300 under a parent at 90 gives 390.
float Transform::GetRotation() const {
    Transform* p = parent();
    return p ? p->GetRotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* p = parent();
    localRotation = p ? worldDegrees - p->GetRotation() : worldDegrees;
}

Vector2 Transform::GetLossyScale() const {
    Transform* p = parent();
    Vector2 s = p ? p->GetLossyScale() : Vector2{1, 1};
    return {s.x * localScale.x, s.y * localScale.y};
}

Vector2 Transform::Up() const { return Vector2::Up().Rotated(GetRotation()); }
Vector2 Transform::Right() const { return Vector2::Right().Rotated(GetRotation()); }

}  // namespace engine
