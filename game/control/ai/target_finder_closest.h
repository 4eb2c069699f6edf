#pragma once

#include "game/control/ai/i_target_finder.h"

namespace game {

/// Picks the nearest live unit of the opposing teams; ties keep the unit found first (earlier
/// team in the list, then earlier in that team's list).
class TargetFinderClosest : public ITargetFinder {
public:
    engine::GameObject* FindTarget(const engine::GameObject* thisVehicle,
                                   const std::vector<int>& OpponentTeamsNumbers) const override;
};

}  // namespace game
