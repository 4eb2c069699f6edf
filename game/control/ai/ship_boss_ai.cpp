/*
 * Steers the boss along its route on each physics step while it has a target, turning its guns and
 * shooting only within attackDistance.
 */
#include "game/control/ai/ship_boss_ai.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"

namespace game {

void ShipBossAI::Describe(engine::TypeDescriptor<ShipBossAI>& d) {
    d.Base<AbstractBossAI<ShipAIGroup, ShipBossBody>>();
}
REGISTER_COMPONENT(ShipBossAI);

void ShipBossAI::FixedUpdate() {
    ShipBossBody* body = Body.Get();
    if (!HasTarget() || !body) return;
    engine::GameObject* t = target.Get();
    if (SqrDistanceTo(t) <= attackDistance * attackDistance) {
        body->RotateGuns(t);
        body->Shoot();
    }
    // Outside the range test, so the boss keeps moving while it fires, unlike ships that use
    // Engage.
    if (body->rotateModule) body->rotateModule->rotate(GetPathDotDir());
    if (body->movementModule) body->movementModule->Move();
}

}  // namespace game
