#include "game/control/ai/target_finder_random.h"

#include "engine/scene/game_object.h"
#include "game/control/ai/ai_targets.h"
#include "game/runtime/ranger.h"

namespace game {

engine::GameObject* TargetFinderRandom::FindTarget(const engine::GameObject* thisVehicle,
                                                   const std::vector<int>& OpponentTeamsNumbers) const {
    // Kept between calls: every computer player searches often.
    thread_local std::vector<engine::GameObject*> picks, units;
    picks.clear();
    for (int n : OpponentTeamsNumbers) {
        AITargets::LiveUnitsOf(n, units);
        // An outsider's own team is hostile to it too; it never picks itself.
        std::erase(units, thisVehicle);
        // Every team gets one entry, an empty team a none entry: each team has the same chance.
        picks.push_back(Varnok::Ranger::Choose(units));
    }
    return Varnok::Ranger::Choose(picks);
}

}  // namespace game
