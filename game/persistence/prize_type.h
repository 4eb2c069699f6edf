#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"

namespace game {

/// Selects a chest's loot rules.
enum class ChestType : int32_t { Wooden = 0, Lazurite = 1, Sapphire = 2 };

/// The two resource prizes.
enum class PrizeType : int32_t { Coins = 0, Gems = 1 };

}  // namespace game

ENGINE_ENUM_NAMES(game::ChestType, "Wooden", "Lazurite", "Sapphire");
ENGINE_ENUM_NAMES(game::PrizeType, "Coins", "Gems");
