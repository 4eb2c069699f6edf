#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

/// Hull movement of a unit: turns a drive wish into a change of the unit's physics body.
/// Built by the body from its definition copy; the speed is read once, at construction.
class AbstractMoveModule {
public:
    /// unit is the unit's scene object, rb its physics body, moveSpeed world units per second at
    /// full drive.
    AbstractMoveModule(engine::GameObject* unit, engine::Rigidbody2D* rb, float moveSpeed);
    virtual ~AbstractMoveModule() = default;

    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Rigidbody2D> rb;
    float moveSpeed = 0.0f;

    /// Forward along the unit's facing at percent of full speed (not clamped).
    virtual void Move(float percent) = 0;
    /// Forward at full speed.
    virtual void Move() = 0;
    /// Along dir, at moveSpeed times its length.
    virtual void MoveTowards(engine::Vector2 dir) = 0;

protected:
    /// The unit's facing; (0, 1) when the unit is gone.
    engine::Vector2 Facing() const;
};

}  // namespace game
