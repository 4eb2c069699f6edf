#include "game/control/ai/target_finder_random.h"

#include "engine/scene/game_object.h"
#include "game/control/ai/ai_targets.h"
#include "game/runtime/ranger.h"

namespace game {

engine::GameObject* TargetFinderRandom::FindTarget(const engine::GameObject* thisVehicle,
                                                   const std::vector<int>& OpponentTeamsNumbers) const {
    std::vector<engine::GameObject*> picks;
    for (int n : OpponentTeamsNumbers) {
        std::vector<engine::GameObject*> units;
        // An outsider's own team is hostile to it too; it never picks itself.
        for (engine::GameObject* u : AITargets::LiveUnitsOf(n))
            if (u != thisVehicle) units.push_back(u);
        // Every team gets one entry, an empty team a none entry: each team has the same chance.
        picks.push_back(Varnok::Ranger::Choose(units));
    }
    return Varnok::Ranger::Choose(picks);
}

}  // namespace game
