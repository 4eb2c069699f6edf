/*
 * Turns the soldier boss to its target and shoots within reach, or turns it along its route when
 * the target is farther off.
 */
#include "game/control/ai/soldier_boss_ai.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"

namespace game {

void SoldierBossAI::Describe(engine::TypeDescriptor<SoldierBossAI>& d) {
    d.Base<AbstractBossAI<SoldierAIGroup, SoldierBossBody>>();
}
REGISTER_COMPONENT(SoldierBossAI);

void SoldierBossAI::FixedUpdate() {
    SoldierBossBody* body = Body.Get();
    if (!HasTarget() || !body || body->IsDead()) return;
    engine::GameObject* t = target.Get();
    if (SqrDistanceTo(t) <= attackDistance * attackDistance) {
        if (body->rotateModule) body->rotateModule->RotateTowards(t, 0.0f);
        body->Shoot();
    } else if (body->rotateModule) {
        body->rotateModule->rotate(GetPathDotDir());
    }
    // Both branches lead here, so within reach the boss advances while facing the target instead
    // of following its route.
    if (body->movementModule) body->movementModule->Move();
}

}  // namespace game
