/*
 * Update passes waypoints, and FixedUpdate chooses between driving, turning on the spot and firing
 * from the distance, the watching module and the reload state. A coroutine changes the aim error
 * in parallel; only the firing branch reads it.
 */
#include "game/control/ai/tank_medium_ai.h"

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/target_watching_module.h"
#include "game/units/tank_body.h"

namespace game {

namespace {
constexpr float MediumAttackDistance = 9.5f;
// Squared distance under which a loaded tank stops to face its target instead of driving on.
constexpr float MediumFaceWhenCloserSqr = 3.0f;
}  // namespace

void TankMediumAI::Describe(engine::TypeDescriptor<TankMediumAI>& d) {
    d.Base<TankAIGroup>();
    d.Field("aimCalcError", &TankMediumAI::aimCalcError);
}
REGISTER_COMPONENT(TankMediumAI);

void TankMediumAI::StartUp() {
    attackDistance = MediumAttackDistance;
    StartCoroutine(AimCalcError());
    TankAIGroup::StartUp();
}

engine::Routine TankMediumAI::AimCalcError() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        // The integer draw leaves out its upper bound, so the error is -1 or 0 and never 1.
        aimCalcError = static_cast<float>(engine::Random::Range(-1, 1));
    }
}

void TankMediumAI::Update() {
    if (HasTarget()) CheckPath();
}

void TankMediumAI::FixedUpdate() {
    TankBody* body = Body.Get();
    if (!HasTarget() || !body) return;
    engine::GameObject* t = target.Get();
    float d2 = SqrDistanceTo(t);
    // The reach of 9.5 gives 90.25: a target 9 units away (81) is engaged, one 10 away (100) is
    // only approached, with the turret left as it stands.
    if (d2 > attackDistance * attackDistance) {
        FollowRoute();
        return;
    }
    RotateCannonTowards(t);
    if (targetWatchingModule && targetWatchingModule->SeeEnemyInRange(gameObject())) {
        FaceTarget(aimCalcError);
        body->Shoot();
    } else if (body->Reloaded) {
        if (d2 < MediumFaceWhenCloserSqr)
            FaceTarget(0.0f);
        else
            FollowRoute();
    } else {
        FaceTarget(0.0f);
    }
}

}  // namespace game
