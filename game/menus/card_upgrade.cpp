#include "game/menus/card_upgrade.h"

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/progress_events.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/units/unit.h"

namespace game {

bool CardUpgrade::Commit(Unit& unit, ShopDataSynchronizer& shop) {
    bool upgraded = false;
    {
        // The payment is held until the unit's new level is written with it.
        SaveBatch pay(shop);
        upgraded = unit.UpgradeCard([&shop](int price) { return shop.ReduceCoins(price); });
        if (upgraded) {
            // The card's file goes first: a stop between the two writes costs the player nothing.
            unit.Save();
            pay.Commit();
        }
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
