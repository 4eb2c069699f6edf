#pragma once

#include "engine/core/math.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a scene object relative to its parent. Rotation is about the
/// view axis, in degrees, counter-clockwise positive; a rotation of 0 faces +y ("up").
class Transform {
public:
    explicit Transform(GameObject* owner_) : owner(owner_) {}

    Vector2 localPosition;
    float localRotation = 0.0f;
    Vector2 localScale{1.0f, 1.0f};

    Vector2 GetPosition() const;
    void SetPosition(Vector2 world);
    float GetRotation() const;
    void SetRotation(float worldDegrees);
    Vector2 GetLossyScale() const;

    /// The object's facing (+y turned by its world rotation) and its right hand (+x turned).
    Vector2 Up() const;
    Vector2 Right() const;

    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    Vector2 TransformDirection(Vector2 local) const;

    void Translate(Vector2 worldDelta) { SetPosition(GetPosition() + worldDelta); }
    void Rotate(float degrees) { localRotation += degrees; }

    GameObject* gameObject() const { return owner; }
    Transform* parent() const;

private:
    GameObject* owner;
};

}  // namespace engine
