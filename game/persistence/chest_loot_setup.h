#pragma once

#include <memory>
#include <vector>

#include "game/persistence/i_prizeable.h"

namespace game {

class Chest;

/// The loot rules of the three chest types: unit cards of the collection (unlocked at the
/// player's level), coins and gems, drawn from the shared random source in a fixed order.
class ChestLootSetup {
public:
    using Loot = std::vector<std::shared_ptr<IPrizeable>>;

    /// The prizes of one chest, in the order they are shown; a rarity with no unlocked card gives
    /// fewer prizes. Nothing is credited here.
    static Loot Open(const Chest& chest);
    /// Removes every empty entry.
    static void ClearNull(Loot& list);
};

}  // namespace game
