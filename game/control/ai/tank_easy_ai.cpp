/*
 * Update passes waypoints, while FixedUpdate turns the turret and then either holds the tank still
 * for a shot or drives it along the route. A coroutine re-draws the fire decision alongside, and
 * the two meet only in desidedToShoot.
 */
#include "game/control/ai/tank_easy_ai.h"

#include <memory>

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/ai/target_finder_closest.h"
#include "game/control/turret_module.h"
#include "game/units/tank_body.h"

namespace game {

namespace {
constexpr float EasyAttackDistance = 8.0f;
}

void TankEasyAI::Describe(engine::TypeDescriptor<TankEasyAI>& d) {
    d.Base<TankAIGroup>();
    d.Field("desidedToShoot", &TankEasyAI::desidedToShoot);
}
REGISTER_COMPONENT(TankEasyAI);

void TankEasyAI::StartUp() {
    attackDistance = EasyAttackDistance;
    StartCoroutine(AimCalcError());
    TankAIGroup::StartUp();
    targetFinderLogic = std::make_unique<TargetFinderClosest>();
}

engine::Routine TankEasyAI::AimCalcError() {
    for (;;) {
        // The wait comes before the draw, so the starting value of desidedToShoot holds for the
        // first second.
        co_await engine::WaitForSeconds(1.0f);
        // 3, 4 or 5 out of 0..5: one chance in two.
        desidedToShoot = engine::Random::Range(0, 6) > 2;
    }
}

void TankEasyAI::Update() {
    if (HasTarget()) CheckPath();
}

void TankEasyAI::FixedUpdate() {
    TankBody* body = Body.Get();
    if (!HasTarget() || !body) return;
    engine::GameObject* t = target.Get();
    RotateCannonTowards(t);
    bool inRange = SqrDistanceTo(t) <= attackDistance * attackDistance;
    // Without a turret module there is no clear shot, so the tank keeps driving.
    if (inRange && body->turretModule && body->turretModule->SeeTarget(t)) {
        if (desidedToShoot) body->Shoot();
        // Leaves even when the decision forbids firing: the tank then stands and waits for a
        // better draw.
        return;
    }
    FollowRoute();
}

}  // namespace game
