/*
 * Filters a team's registered units through one presence test; an unset team hook or an unknown
 * team gives an empty list.
 */
#include "game/control/ai/ai_targets.h"

#include "engine/scene/game_object.h"
#include "game/units/unit_body.h"
#include "game/units/unit_hooks.h"

namespace game {

bool AITargets::IsPresent(const engine::GameObject* unit) {
    if (!unit || unit->IsDestroying()) return false;
    const UnitBody* body = unit->GetComponent<UnitBody>();
    // An object without a body counts as present, since only a body can report death.
    return !body || !body->IsDead();
}

void AITargets::LiveUnitsOf(int teamNumber, std::vector<engine::GameObject*>& units) {
    units.clear();
    // The team lists come from the battle.
    const std::vector<engine::Ref<engine::GameObject>>* members =
        UnitHooks::TeamMembers ? UnitHooks::TeamMembers(teamNumber) : nullptr;
    if (!members) return;
    for (const auto& ref : *members)
        if (engine::GameObject* u = ref.Get(); IsPresent(u)) units.push_back(u);
}

}  // namespace game
