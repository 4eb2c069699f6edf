/*
 * Answers queries about the unit collection by filtering or sorting copies of its pointer list.
 * Each call looks up the holder afresh through Instance, so no result is cached and a changed
 * level or purchase shows on the next call. The lists are new but the units in them are shared, so
 * changing a unit through a list changes the collection itself.
 */
#include "game/persistence/units_manager.h"

#include <algorithm>

#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/units/ship.h"
#include "game/units/soldier.h"
#include "game/units/tank.h"

namespace game {
namespace {

const UnitsManager::UnitList& Collection() {
    // Static because the function returns a reference, which must stay valid when there is no
    // holder.
    static const UnitsManager::UnitList empty;
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !holder->unitSynchronizer) return empty;
    // This is the synchronizer's live list, not a copy, so callers here use it at once and do not
    // keep it.
    return holder->unitSynchronizer->GetAllUnits();
}

template <class Keep>
UnitsManager::UnitList Filter(const UnitsManager::UnitList& arr, Keep keep) {
    UnitsManager::UnitList out;
    for (auto& unit : arr)
        if (keep(*unit)) out.push_back(unit);
    return out;
}

}  // namespace

int UnitsManager::PlayerLevel() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    // Level 1 as the fallback keeps the level comparisons meaningful before the records exist.
    if (!holder || !holder->shopDataSynchronizer) return 1;
    return holder->shopDataSynchronizer->gameProgressData.levelData.Level;
}

bool UnitsManager::IsOfKind(const Unit& unit, GameType kind) {
    switch (kind) {
        case GameType::Tanks:
            return dynamic_cast<const Tank*>(&unit) != nullptr;
        case GameType::Ships:
            return dynamic_cast<const Ship*>(&unit) != nullptr;
        case GameType::Soldiers:
            return dynamic_cast<const Soldier*>(&unit) != nullptr;
        // A game type without a unit class of its own matches no unit, so filtering by it gives an
        // empty list.
        default:
            return false;
    }
}

UnitsManager::UnitList UnitsManager::GetUnlockedCards() {
    int level = PlayerLevel();
    return Filter(Collection(), [level](const Unit& u) { return IsAvailable(level, u.UnlocksAt); });
}

UnitsManager::UnitList UnitsManager::GetUnlockedCardsExcept(CardType cardType) {
    return Filter(GetUnlockedCards(), [cardType](const Unit& u) { return u.cardType != cardType; });
}

UnitsManager::UnitList UnitsManager::FindUnlockedCardsOfType(CardType type) {
    return Filter(GetUnlockedCards(), [type](const Unit& u) { return u.cardType == type; });
}

UnitsManager::UnitList UnitsManager::FindUnlockedUnits(GameType kind) {
    return OfType(GetUnlockedCards(), kind);
}

UnitsManager::UnitList UnitsManager::GetBoughtCards() {
    return Filter(Collection(), [](const Unit& u) { return u.IsBought(); });
}

bool UnitsManager::UnitWithAvailableUpgradeExists() {
    // Bound by reference to avoid copying the list, as only a yes or no is needed; an empty
    // collection gives false.
    const UnitList& all = Collection();
    return std::any_of(all.begin(), all.end(), [](auto& u) { return u->ReadyToUpgrade(); });
}

UnitsManager::UnitList UnitsManager::OfType(const UnitList& arr, GameType kind) {
    return Filter(arr, [kind](const Unit& u) { return IsOfKind(u, kind); });
}

UnitsManager::UnitList UnitsManager::SortByLevel(const UnitList& arr) {
    UnitList out = arr;
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->UnlocksAt < b->UnlocksAt; });
    return out;
}

UnitsManager::UnitList UnitsManager::SortByBought(const UnitList& arr) {
    int level = PlayerLevel();
    // Smaller keys come first. A bought unit with UnlocksAt 3 and 20 cards gets -17, and with 5
    // cards -2; an unbought one gets 53 when the level allows it and 10003 when it does not.
    // Unlock level and card count are blended, so a bought unit with UnlocksAt 10 and 12 cards
    // also gets -2 and ties. The offsets keep the groups apart only while unlock levels of bought
    // units stay below 50 or so.
    auto key = [level](const Unit& u) {
        if (u.IsBought()) return u.UnlocksAt - u.CardsAmount;
        if (IsAvailable(level, u.UnlocksAt)) return u.UnlocksAt + 50;
        return u.UnlocksAt + 10000;
    };
    UnitList out = arr;
    // Equal keys keep their incoming order, which a plain sort would not promise.
    std::stable_sort(out.begin(), out.end(), [&](auto& a, auto& b) { return key(*a) < key(*b); });
    return out;
}

std::shared_ptr<Unit> UnitsManager::GetByName(const std::string& filename) {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !holder->unitSynchronizer) return nullptr;
    return holder->unitSynchronizer->GetUnit(filename);
}

}  // namespace game
