#pragma once

#include <memory>

#include "game/persistence/i_prizeable.h"
#include "game/persistence/prize_type.h"

namespace game {

/// An amount of coins or gems as a prize.
class PrizeResource : public IPrizeable {
public:
    explicit PrizeResource(int amount) : Amount(amount) {}
    int Amount = 0;

    int GetAmount() const { return Amount; }
    virtual PrizeType GetPrizeType() const = 0;

    /// A new prize of the kind for t with amount; none for a value that is neither kind.
    static std::shared_ptr<PrizeResource> GetResourceByType(PrizeType t, int amount);
};

/// Coins, added through the shop data synchronizer (nothing without the holder).
class PrizeCoins : public PrizeResource {
public:
    using PrizeResource::PrizeResource;
    PrizeType GetPrizeType() const override { return PrizeType::Coins; }
    void CountAsPrize() override;
};

/// Gems, added the same way (amounts below 1 are ignored by the progress record).
class PrizeGems : public PrizeResource {
public:
    using PrizeResource::PrizeResource;
    PrizeType GetPrizeType() const override { return PrizeType::Gems; }
    void CountAsPrize() override;
};

}  // namespace game
