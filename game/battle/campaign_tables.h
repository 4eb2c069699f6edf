#pragma once

#include <vector>

#include "game/battle/battle_forces.h"

namespace game {

/// The campaign tables, one row per level, built anew on every call.
std::vector<BattleForces> TanksCampaignTable();
std::vector<BattleForces> ShipsCampaignTable();
std::vector<BattleForces> SoldiersCampaignTable();

}  // namespace game
