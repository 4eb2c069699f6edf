#pragma once

#include <vector>

#include "game/battle/unit_control_type.h"

namespace game {

/// One wave of computer-driven units of one side: one driver per unit. Which definition each
/// unit gets is drawn when the wave is spawned.
struct Wave {
    std::vector<UnitControlType> UnitHardness;

    Wave() = default;
    explicit Wave(std::vector<UnitControlType> unitHardness) : UnitHardness(std::move(unitHardness)) {}
    bool operator==(const Wave&) const = default;
};

}  // namespace game
