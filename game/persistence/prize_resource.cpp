/*
 * Turns a prize kind and an amount into a shared object whose CountAsPrize pays it into the
 * progress record, which is then saved.
 */
#include "game/persistence/prize_resource.h"

#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {
namespace {
ShopDataSynchronizer* Shop() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    // Looked up at each payment, so a prize made before the holder exists can still pay later;
    // without a holder the payment is dropped.
    return holder ? holder->shopDataSynchronizer : nullptr;
}
}  // namespace

std::shared_ptr<PrizeResource> PrizeResource::GetResourceByType(PrizeType t, int amount) {
    switch (t) {
        case PrizeType::Coins:
            return std::make_shared<PrizeCoins>(amount);
        case PrizeType::Gems:
            return std::make_shared<PrizeGems>(amount);
    }
    // Reached when a cast has given t a number outside the enum, so callers must be ready for
    // null.
    return nullptr;
}

void PrizeCoins::CountAsPrize() {
    if (ShopDataSynchronizer* shop = Shop()) shop->AddCoins(Amount);
}

void PrizeGems::CountAsPrize() {
    if (ShopDataSynchronizer* shop = Shop()) shop->AddGems(Amount);
}

}  // namespace game
