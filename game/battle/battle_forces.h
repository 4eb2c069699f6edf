#pragma once

#include <vector>

#include "game/battle/wave.h"

namespace game {

/// The forces of one battle: the waves of each side, in the order they come.
struct BattleForces {
    std::vector<Wave> Blue;
    std::vector<Wave> Red;
    std::vector<Wave> Outsiders;

    BattleForces() = default;
    BattleForces(std::vector<Wave> blue, std::vector<Wave> red, std::vector<Wave> outsiders = {})
        : Blue(std::move(blue)), Red(std::move(red)), Outsiders(std::move(outsiders)) {}
    bool operator==(const BattleForces&) const = default;
};

}  // namespace game
