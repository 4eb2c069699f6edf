/*
 * Turns a gun towards a direction and holds it within its traverse around a rest angle. The
 * RotateTowards overloads only work out a direction and an offset; TurnTowards does the turning
 * for them all. Start records the rest angle once, either at the first frame or at the first
 * aiming call, whichever comes first.
 */
#include "game/units/cannon_body.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "game/control/transform_rotate_module.h"

namespace game {

void CannonBody::Start() {
    // Aiming may already have run this; taking the angle again at the first frame would make a
    // turned gun's angle its rest angle.
    if (initialised) return;
    initAngle = transform().localRotation;
    limit = rotationRange / 2.0f;
    initialised = true;
}

void CannonBody::TurnTowards(engine::Vector2 direction, float offsetDegrees) {
    if (!initialised) Start();  // aimed before its first frame: the authored angle is the rest angle
    engine::Vector2 d = direction.Normalized();
    // Direction (0, 1) gives 90°; with an offset of 90 the wanted angle becomes 0°.
    float wanted = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - offsetDegrees;
    engine::Transform& t = transform();
    t.SetRotation(TransformRotateModule::NlerpAngle(t.GetRotation(), wanted,
                                                    rotationSpeed * engine::Time::fixedDeltaTime));
    if (rotationRange < 360.0f) {
        // Measured from the rest angle the short way, so a traverse across 0° clamps correctly.
        float fromRest = engine::Mathf::DeltaAngle(initAngle, t.localRotation);
        // With a range of 90 the limit is 45: from rest 350°, a local angle of 50° is 60° away, is
        // cut to 45 and ends at 395°, the same as 35°. The clamp is on the local angle, so the
        // traverse turns with the hull.
        t.localRotation = initAngle + engine::Mathf::Clamp(fromRest, -limit, limit);
    }
}

void CannonBody::RotateTowards(const engine::GameObject* target, float calcError) {
    if (!target) return;
    engine::Vector2 aim = target->transform.GetPosition() + engine::Vector2{calcError, calcError};
    TurnTowards(aim - transform().GetPosition(), 0.0f);
}

void CannonBody::RotateTowards(float x, float y, float offset) { TurnTowards({x, y}, offset); }

void CannonBody::RotateTowards(engine::Vector2 direction, float calcError) { TurnTowards(direction, 0.0f); }

void CannonBody::Describe(engine::TypeDescriptor<CannonBody>& d) {
    d.Field("rotationSpeed", &CannonBody::rotationSpeed);
    d.Field("rotationRange", &CannonBody::rotationRange);
    d.Field("damage", &CannonBody::damage);
}

REGISTER_COMPONENT(CannonBody);

}  // namespace game
