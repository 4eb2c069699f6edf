#pragma once

#include "game/control/ai/i_target_finder.h"

namespace game {

/// Picks one unit of each opposing team at random, then one of those picks at random: every
/// opposing team has the same chance whatever its size, and an empty team's turn yields nothing.
class TargetFinderRandom : public ITargetFinder {
public:
    engine::GameObject* FindTarget(const engine::GameObject* thisVehicle,
                                   const std::vector<int>& OpponentTeamsNumbers) const override;
};

}  // namespace game
