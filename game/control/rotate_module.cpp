#include "game/control/rotate_module.h"

#include "engine/physics/rigidbody_2d.h"

namespace game {

void RotateModule::RotateTowards(float x, float y, float calcError) {
    engine::Vector2 d = NormalizeDirection({x, y});
    engine::Vector2 u = Up();
    float s = d.x * u.y - d.y * u.x;
    // More than 90° off: turn at almost the full rate instead of slowing down near the back.
    if (engine::Vector2::Dot(d, u) < 0.0f) {
        if (s >= 0.0f && s < 0.999f)
            s = 0.999f;
        else if (s > -0.999f && s < 0.0f)
            s = -0.999f;
    }
    if (auto* body = rb.Get()) body->SetAngularVelocity(s * (rotateSpeed * AngularFactor));
}

}  // namespace game
