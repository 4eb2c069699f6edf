#include "game/menus/card_upgrade.h"

#include "game/persistence/progress_events.h"
#include "game/persistence/save_batch.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/units/unit.h"

namespace game {

bool CardUpgrade::Commit(Unit& unit, ShopDataSynchronizer& shop) {
    bool upgraded = false;
    {
        // The pay and the card's new level reach the disk together or not at all.
        SaveBatch commit(shop);
        upgraded = unit.UpgradeCard([&shop](int price) { return shop.ReduceCoins(price); });
        if (upgraded) unit.Save();
        commit.Commit();
    }
    if (upgraded && ProgressEvents::OnCardUpgraded) ProgressEvents::OnCardUpgraded();
    return upgraded;
}

bool CardUpgrade::Commit(Unit& unit) {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !holder->shopDataSynchronizer) return false;
    return Commit(unit, *holder->shopDataSynchronizer);
}

}  // namespace game
