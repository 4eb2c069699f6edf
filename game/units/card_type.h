#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"

namespace game {

/// Rarity of a unit card; picks the card background and the chest loot rules.
enum class CardType : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::CardType, "Common", "Rare", "Epic", "Legendary");
