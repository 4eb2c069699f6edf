#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// The line-of-fire test of turrets and computer players: one ray from origin towards target,
/// of the given length; true only when the first collider it meets carries the tag "Team{n}" of
/// one of the opponent teams. Walls, allies and anything else in the way make it false.
class LineOfFire {
public:
    static bool Clear(engine::Vector2 origin, engine::Vector2 target, float length,
                      const std::vector<int>& opponentTeamsNumbers);
    /// "Team{n}".
    static std::string TeamTag(int teamNumber);
};

}  // namespace game
