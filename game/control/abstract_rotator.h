#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// Hull rotation of a unit. The base steers by angular velocity: the turn is
/// rotateSpeed × 180/π × sin(angle to go) degrees per second, so rotateSpeed is the turn rate
/// in radians per second when the wished direction is 90° off.
class AbstractRotator {
public:
    AbstractRotator(engine::GameObject* unit, engine::Rigidbody2D* rb, float rotateSpeed, bool sideGunfire);
    virtual ~AbstractRotator() = default;

    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Rigidbody2D> rb;
    float rotateSpeed = 0.0f;
    /// Steer the right side (the broadside) rather than the bow towards directions.
    bool sideGunfire = false;

    /// Joystick steering towards the direction (x, y).
    virtual void RotateTowards(float x, float y, float calcError) = 0;
    /// Steers the reference side (bow, or right side with sideGunfire) towards a direction.
    virtual void rotate(engine::Vector2 direction);

    /// Steers towards the point of node t shifted by calcError on both axes (aim error).
    void RotateTowards(const engine::GameObject* t, float calcError);
    /// The same as rotate(direction); calcError is not used.
    void RotateTowards(engine::Vector2 direction, float calcError);
    /// Steers the bow towards direction, even with side gunfire; calcError is not used.
    void RotateFrontly(engine::Vector2 direction, float calcError);

    /// Unit length, or (0, 0) for a vector not longer than 0.00001.
    static engine::Vector2 NormalizeDirection(engine::Vector2 v);
    /// Factor turning sin(angle) × rotateSpeed into degrees per second, clockwise negative.
    static constexpr float AngularFactor = -57.29578f;

protected:
    /// Sets the angular velocity that turns reference axis r towards direction.
    void SteerAxis(engine::Vector2 direction, engine::Vector2 r);
    /// The unit's position: its physics body's, or the node's when it has none.
    engine::Vector2 Position() const;
    engine::Vector2 Up() const;
    engine::Vector2 Right() const;
};

}  // namespace game
