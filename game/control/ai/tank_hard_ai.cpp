#include "game/control/ai/tank_hard_ai.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/target_watching_module.h"
#include "game/units/tank_body.h"

namespace game {

namespace {
constexpr float HardAttackDistance = 11.0f;
// Squared distance under which a loaded tank stops to face its target instead of driving on.
constexpr float HardFaceWhenCloserSqr = 4.0f;
}  // namespace

void TankHardAI::Describe(engine::TypeDescriptor<TankHardAI>& d) { d.Base<TankAIGroup>(); }
REGISTER_COMPONENT(TankHardAI);

void TankHardAI::StartUp() {
    attackDistance = HardAttackDistance;
    TankAIGroup::StartUp();
}

void TankHardAI::Update() {
    if (HasTarget()) CheckPath();
}

void TankHardAI::FixedUpdate() {
    TankBody* body = Body.Get();
    if (!HasTarget() || !body) return;
    engine::GameObject* t = target.Get();
    RotateCannonTowards(t);
    float d2 = SqrDistanceTo(t);
    if (d2 > attackDistance * attackDistance) {
        FollowRoute();
        return;
    }
    // A reloading tank faces its target whether the line is clear or not, and a shot could not
    // leave: the ray is cast only when its answer can change what the tank does.
    if (body->Reloaded && targetWatchingModule && targetWatchingModule->SeeEnemyInRange(gameObject())) {
        FaceTarget(0.0f);
        body->Shoot();
    } else if (body->Reloaded) {
        if (d2 < HardFaceWhenCloserSqr)
            FaceTarget(0.0f);
        else
            FollowRoute();
    } else {
        FaceTarget(0.0f);
    }
}

}  // namespace game
