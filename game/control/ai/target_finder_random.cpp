#include "game/control/ai/target_finder_random.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/control/ai/ai_targets.h"
#include "game/control/ai/target_index.h"
#include "game/runtime/ranger.h"

namespace game {

engine::GameObject* TargetFinderRandom::FindTarget(const engine::GameObject* thisVehicle,
                                                   const std::vector<int>& OpponentTeamsNumbers) const {
    // Kept between calls: every computer player searches often.
    thread_local std::vector<engine::GameObject*> picks, units;
    picks.clear();
    TargetIndex& index = TargetIndex::Shared();
    if (index.enabled) index.Refresh();
    for (int n : OpponentTeamsNumbers) {
        // The index's lists hold the same units in the same order as a fresh pass over the team;
        // the searcher is in one only when its own team is hostile to it.
        if (index.enabled) {
            const std::vector<engine::GameObject*>& live = index.Units(n);
            if (std::find(live.begin(), live.end(), thisVehicle) == live.end()) {
                picks.push_back(Varnok::Ranger::Choose(live));
                continue;
            }
            units.assign(live.begin(), live.end());
        } else {
            AITargets::LiveUnitsOf(n, units);
        }
        // An outsider's own team is hostile to it too; it never picks itself.
        std::erase(units, thisVehicle);
        // Every team gets one entry, an empty team a none entry: each team has the same chance.
        picks.push_back(Varnok::Ranger::Choose(units));
    }
    return Varnok::Ranger::Choose(picks);
}

}  // namespace game
