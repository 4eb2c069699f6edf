#include "game/control/transform_rotate_module.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace game {

using engine::Mathf::Deg2Rad;
using engine::Mathf::Rad2Deg;

float TransformRotateModule::NlerpAngle(float currentDegrees, float targetDegrees, float t) {
    t = engine::Mathf::Clamp01(t);
    // Rotations about the view axis as unit quaternions (w, z); lerp, renormalise, read back.
    float aw = std::cos(currentDegrees * Deg2Rad * 0.5f), az = std::sin(currentDegrees * Deg2Rad * 0.5f);
    float bw = std::cos(targetDegrees * Deg2Rad * 0.5f), bz = std::sin(targetDegrees * Deg2Rad * 0.5f);
    if (aw * bw + az * bz < 0.0f) {  // the short way round
        bw = -bw;
        bz = -bz;
    }
    float w = aw + (bw - aw) * t, z = az + (bz - az) * t;
    float len = std::sqrt(w * w + z * z);
    if (len < 1e-9f) return currentDegrees;
    return 2.0f * std::atan2(z / len, w / len) * Rad2Deg;
}

void TransformRotateModule::rotate(engine::Vector2 direction) {
    engine::GameObject* unit = gameObject.Get();
    if (!unit) return;
    engine::Vector2 d = NormalizeDirection(direction);
    // Rotation 0 faces +y, so the facing that points along d is its angle from +x less 90.
    float wanted = std::atan2(d.y, d.x) * Rad2Deg - 90.0f;
    unit->transform.SetRotation(
        NlerpAngle(unit->transform.GetRotation(), wanted, rotateSpeed * engine::Time::fixedDeltaTime));
}

void TransformRotateModule::RotateTowards(float x, float y, float calcError) { rotate({x, y}); }

}  // namespace game
