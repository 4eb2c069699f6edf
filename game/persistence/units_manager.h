#pragma once

#include <memory>
#include <vector>

#include "game/runtime/game_type.h"
#include "game/units/card_type.h"

namespace game {

class Unit;

/// The questions the game asks of the unit collection. Every list is new and keeps the collection
/// order; without a synchronizer holder the collection is empty.
class UnitsManager {
public:
    using UnitList = std::vector<std::shared_ptr<Unit>>;

    static bool IsAvailable(int CurrLevel, int unlocksAt) { return CurrLevel >= unlocksAt; }
    /// Definitions whose UnlocksAt is at most the player level.
    static UnitList GetUnlockedCards();
    static UnitList GetUnlockedCardsExcept(CardType cardType);
    static UnitList FindUnlockedCardsOfType(CardType type);
    /// Unlocked definitions of one kind (Tank for Tanks, Ship for Ships, Soldier for Soldiers).
    static UnitList FindUnlockedUnits(GameType kind);
    /// Definitions the player owns, whatever their unlock level.
    static UnitList GetBoughtCards();
    /// Any definition, locked or not, with enough cards for its next upgrade.
    static bool UnitWithAvailableUpgradeExists();
    static UnitList OfType(const UnitList& arr, GameType kind);
    /// Sorted by UnlocksAt, stable.
    static UnitList SortByLevel(const UnitList& arr);
    /// Inventory order, stable: owned (most copies first), then winnable, then locked.
    static UnitList SortByBought(const UnitList& arr);
    static std::shared_ptr<Unit> GetByName(const std::string& filename);

    /// Whether a definition is of the kind a minigame plays with.
    static bool IsOfKind(const Unit& unit, GameType kind);
    /// The player level, 1 without a holder.
    static int PlayerLevel();
};

}  // namespace game
