/*
 * Runs a shop tile from button press to handover. Click leads through BuyProduct to
 * WithdrawCurrency, which branches on currencyType. Coins and gems are settled within that call,
 * while an advertisement only starts there and ends later in OnGivePrize. Both routes reach the
 * derived class through GiveProduct and finish with ShowBought.
 */
#include "game/menus/screens/abstract_shop_item.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/audio_clip.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/ads_greenhouse.h"
#include "game/ads/advertisement.h"
#include "game/menus/screens/reward_commit.h"
#include "game/menus/screens/shop_outcome.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/ui_fx/ui_fx_manager.h"

namespace game {

void AbstractShopItem::Describe(engine::TypeDescriptor<AbstractShopItem>& d) {
    d.Field("labelAmount", &AbstractShopItem::labelAmount);
    d.Field("buttonCoins", &AbstractShopItem::buttonCoins);
    d.Field("buttonGems", &AbstractShopItem::buttonGems);
    d.Field("buttonAds", &AbstractShopItem::buttonAds);
    d.Field("currencyType", &AbstractShopItem::currencyType);
    d.Field("price", &AbstractShopItem::price);
    d.Field("amount", &AbstractShopItem::amount);
    d.Field("coinsDrop", &AbstractShopItem::coinsDrop);
}

namespace {
// "{0}" of a float: 50 prints as 50, 2.5 as 2.5.
std::string PlainNumber(float value) { return engine::Debug::Format(value); }
}  // namespace

void AbstractShopItem::Awake() {
    engine::Ref<AbstractShopItem> self(this);
    // All three buttons get the same listener, although Render shows only one. The press does not
    // say which button it was; currencyType decides at that moment how the tile is paid for.
    for (engine::GameObject* b : {buttonCoins.Get(), buttonGems.Get(), buttonAds.Get()})
        if (auto* button = b ? b->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([self] {
                if (AbstractShopItem* item = self.Get()) item->Click();
            });
}

void AbstractShopItem::Start() { Render(); }

engine::GameObject* AbstractShopItem::ButtonOf(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Coins:
            return buttonCoins.Get();
        case CurrencyType::Gems:
            return buttonGems.Get();
        case CurrencyType::Ads:
            return buttonAds.Get();
    }
    // Reached only by a value outside the enum. The null result makes SetButtonActive hide all
    // three buttons.
    return nullptr;
}

void AbstractShopItem::Render() {
    if (engine::Text* t = labelAmount.Get()) t->text = std::to_string(amount);
    SetupButton(ButtonOf(currencyType));
}

void AbstractShopItem::SetupButton(engine::GameObject* button) {
    SetButtonActive(button);
    UpdatePriceOnButton(button);
}

void AbstractShopItem::SetButtonActive(engine::GameObject* button) {
    for (engine::GameObject* b : {buttonCoins.Get(), buttonGems.Get(), buttonAds.Get()})
        if (b) b->SetActive(false);
    // Everything was hidden first, so one button at most is visible, whatever was shown before.
    if (button) button->SetActive(true);
}

void AbstractShopItem::UpdatePriceOnButton(engine::GameObject* button) {
    // The label is looked up by name inside the button; a button without such a child keeps its
    // authored text.
    engine::GameObject* label = button ? button->Find(priceKeyword) : nullptr;
    if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr) t->text = PlainNumber(price);
}

void AbstractShopItem::Click() { BuyProduct(); }

void AbstractShopItem::BuyProduct() {
    // False means either that the purchase failed or that an advertisement is still running. In
    // the second case OnGivePrize calls ShowBought itself, so nothing may be announced here.
    if (!WithdrawCurrency()) return;
    ShowBought();
}

void AbstractShopItem::ShowBought() {
    if (UiFxManager::Instance && coinsDrop) UiFxManager::Instance->Play(coinsDrop);
    ShopOutcome::Show("Bought");
}

bool AbstractShopItem::WithdrawCurrency() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !holder->shopDataSynchronizer) return false;
    engine::Ref<AbstractShopItem> self(this);
    // The handover is passed on as a callback instead of being run here, so that the commit
    // decides when it happens. It holds a Ref because a rewarded tile may be gone by the time it
    // is called.
    auto give = [self] {
        if (AbstractShopItem* item = self.Get()) item->GiveProduct();
    };
    switch (currencyType) {
        case CurrencyType::Coins:
        case CurrencyType::Gems: {
            const bool coins = currencyType == CurrencyType::Coins;
            // When Buy answers false the product is not given and the player is told which
            // currency ran short.
            if (RewardCommit::Buy(coins ? RewardCommit::Payment::Coins : RewardCommit::Payment::Gems,
                                  int(price), give))
                return true;
            ShopOutcome::Show(coins ? "NotEnoughCoins" : "NotEnoughGems");
            return false;
        }
        case CurrencyType::Ads: {
            AdsGreenhouse* ads = AdsGreenhouse::Instance;
            Advertisement* ad = ads ? ads->Rewarded(1) : nullptr;
            if (!ad) {
                ShopOutcome::Show("AdFailed");
                return false;
            }
            // Closed without the reward: the player skipped it.
            auto rewarded = std::make_shared<bool>(false);
            // Subscribed before the advertisement is shown, so that its closing cannot be missed.
            // The flag is shared because both callbacks outlive this call, and the reward has to
            // set it before the closing for the skip message to stay away.
            int closedToken = ad->OnAdClosed.AddListener([rewarded] {
                if (!*rewarded) ShopOutcome::Show("AdSkipped");
            });
            // The flag is set before the tile is looked up, so a tile destroyed meanwhile does not
            // turn a watched advertisement into a skipped one.
            if (!ads->ShowRewardedFor(1, [self, rewarded](const AdReward&) {
                    *rewarded = true;
                    if (AbstractShopItem* item = self.Get()) item->OnGivePrize();
                })) {
                // The advertisement did not start. Left in place, this listener would report a
                // skip when the same advertisement closes after some later showing.
                ad->OnAdClosed.RemoveListener(closedToken);
                ShopOutcome::Show("AdFailed");
            }
            // False even when the advertisement is running: the product has not been handed over
            // yet.
            return false;
        }
    }
    engine::Debug::LogWarning(
        engine::Debug::Format("Operation for ", int(currencyType), " was not implemented!"));
    return false;
}

void AbstractShopItem::OnGivePrize() {
    engine::Ref<AbstractShopItem> self(this);
    // Nothing is withdrawn on this route, as watching was the payment; the product still goes
    // through a commit.
    RewardCommit::Give([self] {
        if (AbstractShopItem* item = self.Get()) item->GiveProduct();
    });
    ShowBought();
}

}  // namespace game
