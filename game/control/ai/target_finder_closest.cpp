/*
 * Finds the nearest live unit of the given teams, through the shared TargetIndex while that is
 * enabled and otherwise by scanning the teams one by one.
 */
#include "game/control/ai/target_finder_closest.h"

#include <limits>

#include "engine/scene/game_object.h"
#include "game/control/ai/ai_targets.h"
#include "game/control/ai/target_index.h"

namespace game {

engine::GameObject* TargetFinderClosest::FindTarget(const engine::GameObject* thisVehicle,
                                                    const std::vector<int>& OpponentTeamsNumbers) const {
    float best = std::numeric_limits<float>::infinity();
    engine::GameObject* chosen = nullptr;
    if (!thisVehicle) return nullptr;
    engine::Vector2 own = thisVehicle->transform.GetPosition();
    if (TargetIndex& index = TargetIndex::Shared(); index.enabled) {
        // Must precede Closest, which searches the grid as last built.
        index.Refresh();
        return index.Closest(own, thisVehicle, OpponentTeamsNumbers);
    }
    thread_local std::vector<engine::GameObject*> units;  // kept: every computer player searches often
    for (int n : OpponentTeamsNumbers) {
        AITargets::LiveUnitsOf(n, units);
        for (engine::GameObject* u : units) {
            // When its own team is listed, the searcher would otherwise win at distance 0.
            if (u == thisVehicle) continue;
            // Squares rank like true distances: offset (3, 4) gives 25 and beats (0, 6) with 36.
            float d = (u->transform.GetPosition() - own).SqrMagnitude();
            // Strictly closer only: ties keep the unit found first.
            if (d < best) {
                best = d;
                chosen = u;
            }
        }
    }
    return chosen;
}

}  // namespace game
