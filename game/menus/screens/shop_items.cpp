/*
 * Defines what three kinds of shop item hand over: a chest goes into the chest queue, a resource
 * counts itself as a prize, and a pack adds coins and gems to the shop record. Each GiveProduct
 * only delivers and takes no payment; the chest item also overrides BuyProduct to test for room
 * before any currency is withdrawn. A delivery quietly does nothing when the record or item it
 * tests for is missing.
 */
#include "game/menus/screens/shop_items.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/menus/popup_manager.h"
#include "game/persistence/chest.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/prize_resource.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void ChestResourceItem::Describe(engine::TypeDescriptor<ChestResourceItem>& d) {
    d.Base<AbstractShopItem>();
    d.Field("Item", &ChestResourceItem::Item);
    d.Field("popupData", &ChestResourceItem::popupData);
}
REGISTER_COMPONENT(ChestResourceItem);

void ShopResourceItem::Describe(engine::TypeDescriptor<ShopResourceItem>& d) {
    d.Base<AbstractShopItem>();
    d.Field("productType", &ShopResourceItem::productType);
}
REGISTER_COMPONENT(ShopResourceItem);

void UniversalPackItem::Describe(engine::TypeDescriptor<UniversalPackItem>& d) {
    d.Base<AbstractShopItem>();
    d.Field("Coins", &UniversalPackItem::Coins);
    d.Field("Gems", &UniversalPackItem::Gems);
}
REGISTER_COMPONENT(UniversalPackItem);

namespace {
ChestsSynchronizer* ShopChests() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->chestsSynchronizer : nullptr;
}
}  // namespace

void ChestResourceItem::Start() {
    AbstractShopItem::Start();
    if (engine::Text* t = labelAmount.Get()) t->gameObject()->SetActive(false);
}

void ChestResourceItem::BuyProduct() {
    ChestsSynchronizer* chests = ShopChests();
    if (chests && !chests->HasSpaceForChest()) {
        // A copy is changed, so the authored popupData keeps its own exit button setting.
        PopupWindowData window = popupData;
        window.buttonExit = false;
        if (PopupManager::Instance) PopupManager::Instance->CreatePopup(window);
        return;
    }
    // ShowBought follows only a withdrawal that succeeded.
    if (WithdrawCurrency()) ShowBought();
}

void ChestResourceItem::GiveProduct() {
    if (ChestsSynchronizer* chests = ShopChests(); chests && Item) chests->AddChest(*Item);
}

void ShopResourceItem::Start() {
    AbstractShopItem::Start();
    // Built here from the values of that moment; a later change of productType or amount does not
    // replace Item.
    Item = PrizeResource::GetResourceByType(productType, amount);
}

void ShopResourceItem::GiveProduct() {
    if (Item) Item->CountAsPrize();
}

void UniversalPackItem::GiveProduct() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    ShopDataSynchronizer* shop = holder ? holder->shopDataSynchronizer : nullptr;
    if (!shop) return;
    shop->AddCoins(Coins);
    shop->AddGems(Gems);
}

}  // namespace game
