/*
 * Lets a tank boss fight on the move: in each physics step with a target it turns its guns and
 * fires if within reach, then follows its route.
 */
#include "game/control/ai/tank_boss_ai.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"

namespace game {

void TankBossAI::Describe(engine::TypeDescriptor<TankBossAI>& d) {
    d.Base<AbstractBossAI<TankAIGroup, TankBossBody>>();
}
REGISTER_COMPONENT(TankBossAI);

void TankBossAI::FixedUpdate() {
    TankBossBody* body = Body.Get();
    if (!HasTarget() || !body) return;
    engine::GameObject* t = target.Get();
    if (SqrDistanceTo(t) <= attackDistance * attackDistance) {
        body->RotateGuns(t);
        body->Shoot();
    }
    // Outside the range test, so firing does not halt the drive.
    FollowRoute(body->rotateModule.get(), body->movementModule.get());
}

}  // namespace game
