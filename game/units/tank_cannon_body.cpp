/*
 * Turns a turret towards a target by handing TurnTowards the direction between the two positions,
 * together with the offset.
 */
#include "game/units/tank_cannon_body.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"

namespace game {

// Starting values only: TankBody::Start overwrites the speed and the damage of its own turret.
TankCannonBody::TankCannonBody() {
    rotationSpeed = 1.0f;
    rotationRange = 360.0f;
    damage = 7.0f;
}

void TankCannonBody::RotateTowards(const engine::GameObject* target) {
    // With no target the turret is not turned.
    if (!target) return;
    TurnTowards(target->transform.GetPosition() - transform().GetPosition(), offset);
}

void TankCannonBody::Describe(engine::TypeDescriptor<TankCannonBody>& d) {
    d.Base<CannonBody>();
    d.Field("firepoint", &TankCannonBody::firepoint);
    d.Field("offset", &TankCannonBody::offset);
}

REGISTER_COMPONENT(TankCannonBody);

}  // namespace game
