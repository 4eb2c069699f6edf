/*
 * Runs the shared ship scheme with a reach of 8 and a fire permission that a coroutine redraws
 * every second.
 */
#include "game/control/ai/ship_easy_ai.h"

#include <memory>

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/ai/target_finder_closest.h"

namespace game {

namespace {
constexpr float ShipEasyAttackDistance = 8.0f;
}

void ShipEasyAI::Describe(engine::TypeDescriptor<ShipEasyAI>& d) {
    d.Base<ShipAIGroup>();
    d.Field("desidedToShoot", &ShipEasyAI::desidedToShoot);
}
REGISTER_COMPONENT(ShipEasyAI);

void ShipEasyAI::StartUp() {
    attackDistance = ShipEasyAttackDistance;
    StartCoroutine(AimCalcError());
    ShipAIGroup::StartUp();
    targetFinderLogic = std::make_unique<TargetFinderClosest>();
}

engine::Routine ShipEasyAI::AimCalcError() {
    for (;;) {
        // The wait comes before the first draw, so the initial permission to fire holds for the
        // first second.
        co_await engine::WaitForSeconds(1.0f);
        // 2, 3, 4 or 5 out of 0..5: two chances in three.
        desidedToShoot = engine::Random::Range(0, 6) > 1;
    }
}

void ShipEasyAI::Update() {
    if (HasTarget()) CheckPath();
}

void ShipEasyAI::FixedUpdate() {
    Style style;
    // The flag holds back only the shot; turning and sailing go on as usual while it is false.
    style.mayFire = desidedToShoot;
    Engage(style);
}

}  // namespace game
