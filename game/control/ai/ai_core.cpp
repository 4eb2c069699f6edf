/*
 * Keeps a computer-driven unit supplied with a target. Start-up launches a coroutine that waits
 * and then calls the virtual FindTarget, over and over; the base version asks the finder for a
 * unit of the opposing teams and hands it to SetTarget, which stores it and tells the watching
 * module. RouteGoal turns a target into a destination, which may be a power-up on the way.
 */
#include "game/control/ai/ai_core.h"

#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/control/ai/ai_targets.h"
#include "game/control/ai/target_finder_closest.h"
#include "game/control/ai/target_finder_random.h"
#include "game/control/target_watching_module.h"
#include "game/runtime/ranger.h"
#include "game/units/power_ups/power_up.h"
#include "game/units/unit_body.h"

namespace game {

AICore::AICore() : targetFinderLogic(std::make_unique<TargetFinderRandom>()) {}
AICore::~AICore() = default;

void AICore::Describe(engine::TypeDescriptor<AICore>& d) {
    d.Base<ControlType>();
    d.Field("attackDistance", &AICore::attackDistance);
    d.Field("maxAttackAngle", &AICore::maxAttackAngle);
    d.Field("checkData", &AICore::checkData);
    d.Field("powerUpDetour", &AICore::powerUpDetour);
}

void AICore::StartUp() {
    ControlType::StartUp();
    // Comes before the coroutine because an override may draw targetDetectionDelay, which the
    // coroutine's wait reads.
    RandomStatsSetting();
    StartCoroutine(DetectTarget());
    std::vector<int> kinds{0, 1};
    if (Varnok::Ranger::Choose(kinds) == 0)
        targetFinderLogic = std::make_unique<TargetFinderClosest>();
    else
        targetFinderLogic = std::make_unique<TargetFinderRandom>();
}

const std::vector<int>& AICore::SearchedTeams() const {
    static const std::vector<int> none;
    if (const UnitBody* body = GetUnitBody()) return body->OpponentTeamsNumbers;
    return none;
}

engine::GameObject* AICore::FindTarget() {
    // SetTarget ignores absent units, so a failed search keeps the old target, even one that has
    // died since.
    if (targetFinderLogic) SetTarget(targetFinderLogic->FindTarget(gameObject(), SearchedTeams()));
    return target.Get();
}

void AICore::SetTarget(engine::GameObject* t) {
    if (!AITargets::IsPresent(t)) return;
    target = t;
    if (targetWatchingModule) targetWatchingModule->SetTarget(t);
}

float AICore::SqrDistanceTo(const engine::GameObject* t) const {
    // A null t gives 0, which a range test reads as within reach, so check the target first.
    if (!t) return 0.0f;
    return (t->transform.GetPosition() - transform().GetPosition()).SqrMagnitude();
}

engine::Vector2 AICore::RouteGoal(const engine::GameObject& t) {
    // Closer than this to a power-up that is still there, the detour has failed.
    constexpr float ReachedSqr = 1.5f * 1.5f;
    const engine::Vector2 own = transform().GetPosition();
    const engine::Vector2 goal = t.transform.GetPosition();
    engine::Engine* world = engine::Engine::Current();
    // Squares are compared: with attackDistance 7, a target 6 units away gives 36 <= 49 and is
    // approached directly.
    if (!world || (goal - own).SqrMagnitude() <= attackDistance * attackDistance) return goal;
    engine::GameObject* best = nullptr;
    float bestSqr = powerUpDetour * powerUpDetour;
    // The power-ups' own list, not a pass over every component of the world: every computer
    // player asks on every target search.
    for (PowerUp* power : PowerUp::Awoken()) {
        if (!power->IsActiveAndEnabled()) continue;
        engine::GameObject* object = power->gameObject();
        float d = (object->transform.GetPosition() - own).SqrMagnitude();
        // bestSqr shrinks with each hit, so the nearest wins; on a tie the earlier one in the list
        // stays.
        if (object != passedPowerUp.Get() && d < bestSqr) {
            bestSqr = d;
            best = object;
        }
    }
    if (!best) return goal;
    // Only one power-up is remembered, so passing another makes the earlier one eligible again.
    if (bestSqr < ReachedSqr) {
        passedPowerUp = best;
        return goal;
    }
    return best->transform.GetPosition();
}

bool AICore::HasTarget() const { return AITargets::IsPresent(target.Get()); }

engine::Routine AICore::DetectTarget() {
    for (;;) {
        // The delay is read anew each round, so a changed value counts from the next wait.
        co_await engine::WaitForSeconds(targetDetectionDelay);
        FindTarget();
    }
}

}  // namespace game
