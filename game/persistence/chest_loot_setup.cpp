/*
 * Draws the prizes of a chest from the rules of its type. Open picks one recipe, which fills a
 * list with cards, coins and gems, and then strips the entries for which no card was found. The
 * draws share one random source, so their order is part of the behaviour: swapping two of them
 * changes the loot that follows from the same random state.
 */
#include "game/persistence/chest_loot_setup.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/persistence/chest.h"
#include "game/persistence/prize_resource.h"
#include "game/persistence/units_manager.h"
#include "game/runtime/ranger.h"
#include "game/units/unit.h"

namespace game {
namespace {

using Loot = ChestLootSetup::Loot;
using Varnok::Ranger;

// Null when no unlocked card has this rarity; the recipes may list it as it is, because ClearNull
// runs at the end.
std::shared_ptr<IPrizeable> Card(CardType rarity) {
    return Ranger::Choose(UnitsManager::FindUnlockedCardsOfType(rarity));
}

bool Chance(float percent) { return Ranger::Chance(percent, 100.0f); }

std::shared_ptr<IPrizeable> Gems12() { return std::make_shared<PrizeGems>(engine::Random::Range(1, 3)); }

std::shared_ptr<IPrizeable> CoinsFrom(const std::array<int, 4>& amounts) {
    return std::make_shared<PrizeCoins>(Ranger::Choose(std::span<const int>(amounts)));
}

/// A uniform pick of two prizes, both drawn before the pick.
std::shared_ptr<IPrizeable> Either(std::shared_ptr<IPrizeable> x, std::shared_ptr<IPrizeable> y) {
    return Ranger::Choose(std::vector<std::shared_ptr<IPrizeable>>{std::move(x), std::move(y)});
}

/// With the chance the rarer card if there is one, otherwise the fallback card. Both cards are
/// drawn whatever the chance says, so the count of draws does not depend on it.
std::shared_ptr<IPrizeable> RarerOr(bool chance, CardType rarer, CardType fallback) {
    std::shared_ptr<IPrizeable> rare = Card(rarer);
    std::shared_ptr<IPrizeable> other = Card(fallback);
    // A won chance with no rarer card unlocked still yields the fallback, so the prize is not
    // lost.
    return chance && rare ? rare : other;
}

Loot Wooden() {
    Loot loot;
    bool rare = Chance(9.0f);
    loot.push_back(RarerOr(rare, CardType::Rare, CardType::Common));
    loot.push_back(Card(CardType::Common));
    return loot;
}

Loot Lazurite() {
    Loot loot;
    bool legendary = Chance(8.0f);
    loot.push_back(RarerOr(legendary, CardType::Legendary, CardType::Rare));
    loot.push_back(Card(CardType::Common));
    {
        // Separate statements fix the draw order as coins, then gems; C++ leaves the evaluation
        // order of function arguments open.
        auto coins = CoinsFrom({50, 70, 80, 100});
        auto gems = Gems12();
        loot.push_back(Either(coins, gems));
    }
    {
        auto coins = CoinsFrom({70, 80, 90, 100});
        auto card = Card(CardType::Common);
        // The card may be null, and if the pick lands on it this entry vanishes, leaving at most
        // three prizes.
        loot.push_back(Either(coins, card));
    }
    return loot;
}

Loot Sapphire() {
    engine::Debug::LogWarning("Sapphire Chest!!!!!");
    Loot loot;
    {
        auto gems = Gems12();
        auto card = Card(CardType::Common);
        loot.push_back(Either(gems, card));
    }
    loot.push_back(CoinsFrom({120, 150, 180, 200}));
    loot.push_back(Card(CardType::Rare));
    loot.push_back(Card(CardType::Common));
    loot.push_back(Card(CardType::Common));
    auto epic = Card(CardType::Epic);
    auto rare = Card(CardType::Rare);
    // Here the chance is drawn after both cards, whereas Wooden and Lazurite draw it first.
    bool chance = Chance(9.0f);
    loot.push_back(chance && epic ? epic : rare);
    return loot;
}

}  // namespace

Loot ChestLootSetup::Open(const Chest& chest) {
    Loot loot;
    // A type outside these three leaves the list empty.
    switch (chest.chestType) {
        case ChestType::Wooden:
            loot = Wooden();
            break;
        case ChestType::Lazurite:
            loot = Lazurite();
            break;
        case ChestType::Sapphire:
            loot = Sapphire();
            break;
    }
    ClearNull(loot);
    return loot;
}

void ChestLootSetup::ClearNull(Loot& list) { std::erase(list, nullptr); }

}  // namespace game
