#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/game_type.h"

namespace game {

class Unit;

/// What the battle asks of the unit collection and the campaign progress, in one place.
namespace collection {

/// Non-legendary definitions of exactly this kind unlocked at the player's level (table waves).
std::vector<std::shared_ptr<Unit>> UnlockedCardsForWaves(GameType kind);
/// Definitions of exactly this kind unlocked at the player's level, any rarity (Survival).
std::vector<std::shared_ptr<Unit>> UnlockedUnitsOfKind(GameType kind);
/// The collection's definition with this file name, or none.
std::shared_ptr<Unit> UnitByName(const std::string& fileName);

/// The campaign entry of a unit kind in the progress record the shop-data synchronizer holds;
/// false when there is no holder or no entry can be made for the kind.
bool CampaignEntry(GameType type, int& currentLevel, std::string& mapName);

}  // namespace collection
}  // namespace game
