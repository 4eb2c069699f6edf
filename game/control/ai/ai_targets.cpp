#include "game/control/ai/ai_targets.h"

#include "engine/scene/game_object.h"
#include "game/battle/battle_manager.h"
#include "game/battle/team.h"
#include "game/units/unit_body.h"

namespace game {

bool AITargets::IsPresent(const engine::GameObject* unit) {
    if (!unit || unit->IsDestroying()) return false;
    const UnitBody* body = unit->GetComponent<UnitBody>();
    return !body || !body->IsDead();
}

void AITargets::LiveUnitsOf(int teamNumber, std::vector<engine::GameObject*>& units) {
    units.clear();
    // The opponent lists come from the battle manager, but a stale list after a scene change must
    // not read past the team registry.
    const auto& teams = BattleManager::AllTeams;
    if (teamNumber < 0 || teamNumber >= static_cast<int>(teams.size()) || !teams[teamNumber]) return;
    for (const auto& ref : teams[teamNumber]->TeamList)
        if (engine::GameObject* u = ref.Get(); IsPresent(u)) units.push_back(u);
}

}  // namespace game
