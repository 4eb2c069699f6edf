/*
 * Drives a computer soldier frame by frame: while there is a target its route is checked, then the
 * current state decides what it does. Chasing turns the body to the target, then either stands,
 * firing if allowed, or hands the waypoint direction to the body's move module. Range and a clear
 * line decide between the two.
 */
#include "game/control/ai/soldier_easy_ai.h"

#include <span>

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/control/target_watching_module.h"
#include "game/runtime/ranger.h"
#include "game/units/soldier_body.h"

namespace game {

namespace {
constexpr float SoldierAttackDistance = 7.0f;
constexpr float SoldierStateChangeSeconds = 1.0f;
}  // namespace

void SoldierEasyAI::Describe(engine::TypeDescriptor<SoldierEasyAI>& d) {
    d.Base<SoldierAIGroup>();
    d.Field("desidedToShoot", &SoldierEasyAI::desidedToShoot);
}
REGISTER_COMPONENT(SoldierEasyAI);

void SoldierEasyAI::StartUp() {
    // Set before the base start-up runs, so whatever reads the reach there finds 7.
    attackDistance = SoldierAttackDistance;
    SoldierAIGroup::StartUp();
    // Replaces the initial Stay, for which StateSwitch does nothing and the soldier would stand
    // idle.
    aIState = AIState::Chase;
}

void SoldierEasyAI::Update() {
    if (HasTarget()) CheckPath();
    StateSwitch();
}

void SoldierEasyAI::StateSwitch() {
    switch (aIState) {
        case AIState::Wander:
            Wander();
            break;
        case AIState::Chase:
            Chase();
            break;
        default:
            break;
    }
}

void SoldierEasyAI::Chase() {
    SoldierBody* body = Body.Get();
    if (!HasTarget() || !body || body->IsDead()) return;
    engine::GameObject* t = target.Get();
    if (body->rotateModule) body->rotateModule->RotateTowards(t, 0.0f);
    // Both sides are squared, which spares a square root: a target 5 across and 4 up gives 41
    // against 49, so it is in range.
    bool inRange = SqrDistanceTo(t) <= attackDistance * attackDistance;
    // The line of sight is asked for only once the target is near enough. Without a watching
    // module the soldier walks on and does not fire.
    if (inRange && targetWatchingModule && targetWatchingModule->SeeEnemy(gameObject())) {
        if (desidedToShoot) body->Shoot();
        // Returns even when firing is not allowed, so a clear line in range is enough to halt the
        // walk.
        return;
    }
    FollowPath();
}

void SoldierEasyAI::FollowPath() {
    SoldierBody* body = Body.Get();
    if (body && body->movementModule) body->movementModule->MoveTowards(GetPathDotDir());
}

void SoldierEasyAI::Wander() {
    if (HasTarget()) FollowPath();
}

engine::Routine SoldierEasyAI::StateChanging() {
    for (;;) {
        co_await engine::WaitForSeconds(SoldierStateChangeSeconds);
        if (HasTarget()) {
            // attackDistance is compared with the squared distance, as the soldier always has:
            // "close" means within about 2.65 for a reach of 7.
            if (SqrDistanceTo(target.Get()) < attackDistance) {
                static constexpr AIState states[] = {AIState::Wander, AIState::Chase};
                aIState = Varnok::Ranger::Choose(std::span<const AIState>(states));
            } else {
                aIState = AIState::Chase;
            }
        }
        if (aIState == AIState::Wander) {
            engine::Vector2 own = transform().GetPosition();
            // From (3, 5) the point falls between 1 and 5 across and between 3 and 7 up.
            GeneratePath({engine::Random::Range(own.x - WanderReach, own.x + WanderReach),
                          engine::Random::Range(own.y - WanderReach, own.y + WanderReach)});
        }
    }
}

}  // namespace game
