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
    // With its route sailed the flagship waits for the next one: sailing on along a fixed heading
    // would run it aground on the coast north-east of its waters, where it stays for good.
    if (WaypointsLeft() <= 0) return;
    if (body->rotateModule) body->rotateModule->rotate(GetPathDotDir());
    if (body->movementModule) body->movementModule->Move();
}

}  // namespace game
