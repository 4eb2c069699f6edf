#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// One tile of the shop: an amount of a product, its price and the currency it is paid in
/// (coins, gems, or watching a rewarded advertisement). The tile shows the buy button of its
/// currency with the price on it; buying pays and hands over the product in one commit.
class AbstractShopItem : public engine::Component {
public:
    enum class CurrencyType { Coins = 0, Gems = 1, Ads = 2 };

    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::GameObject> buttonCoins, buttonGems, buttonAds;
    /// The name of the price label inside a buy button.
    const char* priceKeyword = "Price";
    CurrencyType currencyType = CurrencyType::Coins;
    float price = 0.0f;
    int amount = 0;
    /// Played when a product is handed over.
    std::shared_ptr<engine::AudioClip> coinsDrop;

    void Render();
    void SetupButton(engine::GameObject* button);
    void SetButtonActive(engine::GameObject* button);
    void UpdatePriceOnButton(engine::GameObject* button);
    /// Bound to the buy buttons.
    virtual void Click();
    /// Pays and, when paid, hands over the product (an advertisement hands it over later).
    virtual void BuyProduct();
    /// Coins or gems: takes the price and hands over the product together; advertisements: asks
    /// for one. Answers whether the product was handed over.
    bool WithdrawCurrency();
    /// The advertisement was watched to the end.
    void OnGivePrize();
    virtual void GiveProduct() = 0;

    void Awake() override;
    void Start() override;
    static void Describe(engine::TypeDescriptor<AbstractShopItem>& d);

protected:
    engine::GameObject* ButtonOf(CurrencyType type) const;
    /// Shown when a purchase went through (a chest queued shows the same).
    virtual void ShowBought();
};

}  // namespace game
