#pragma once

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

/// A turning gun: a ship's cannon, or (as TankCannonBody) a tank's turret. Each aiming call
/// closes rotationSpeed × the physics step of the remaining gap, then keeps within the traverse.
class CannonBody : public engine::Component {
public:
    /// Interpolation rate per second of physics time.
    float rotationSpeed = 1.0f;
    /// Total traverse in degrees; 360 turns freely.
    float rotationRange = 360.0f;
    /// Local angle at the first frame, degrees.
    float initAngle = 0.0f;
    /// Half of rotationRange, set at the first frame.
    float limit = 180.0f;
    /// Damage of the projectiles this gun fires itself (boss tanks).
    float damage = 7.0f;

    /// Towards the target's position shifted by (calcError, calcError), no offset.
    void RotateTowards(const engine::GameObject* target, float calcError);
    /// Towards the direction (x, y), the wanted angle lowered by offset degrees.
    void RotateTowards(float x, float y, float offset);
    /// Towards the direction; calcError has no effect.
    void RotateTowards(engine::Vector2 direction, float calcError);

    void Start() override;
    const char* TypeName() const override { return "CannonBody"; }
    static void Describe(engine::TypeDescriptor<CannonBody>& d);

protected:
    void TurnTowards(engine::Vector2 direction, float offsetDegrees);

private:
    bool initialised = false;
};

}  // namespace game
