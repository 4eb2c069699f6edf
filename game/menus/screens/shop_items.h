#pragma once

#include <memory>

#include "game/menus/popup_data.h"
#include "game/menus/screens/abstract_shop_item.h"
#include "game/persistence/prize_type.h"

namespace game {

class Chest;
class PrizeResource;

/// A chest for the queue; sold only while a slot is free, else its chest-full window shows and
/// nothing is paid.
class ChestResourceItem : public AbstractShopItem {
public:
    std::shared_ptr<Chest> Item;
    /// The chest-full window.
    PopupWindowData popupData;

    void BuyProduct() override;
    void GiveProduct() override;
    void Start() override;
    const char* TypeName() const override { return "ChestResourceItem"; }
    static void Describe(engine::TypeDescriptor<ChestResourceItem>& d);
};

/// An amount of coins or gems.
class ShopResourceItem : public AbstractShopItem {
public:
    std::shared_ptr<PrizeResource> Item;
    PrizeType productType = PrizeType::Coins;

    void GiveProduct() override;
    void Start() override;
    const char* TypeName() const override { return "ShopResourceItem"; }
    static void Describe(engine::TypeDescriptor<ShopResourceItem>& d);
};

/// A pack of coins and gems together.
class UniversalPackItem : public AbstractShopItem {
public:
    int Coins = 0;
    int Gems = 0;

    void GiveProduct() override;
    const char* TypeName() const override { return "UniversalPackItem"; }
    static void Describe(engine::TypeDescriptor<UniversalPackItem>& d);
};

}  // namespace game
