/*
 * Runs the panel that holds the battle while the player may still come back. ReInit opens it,
 * stopping the game and starting Countdown; a gem payment, a rewarded ad or the clock running out
 * ends in Respawn, which closes it and lets the game go. The open flag ties these together: each
 * path checks it, so only the first one to finish counts.
 */
#include "game/battle/respawn_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/ads_greenhouse.h"
#include "game/battle/battle_manager.h"
#include "game/battle/game_info.h"
#include "game/battle/pause_manager.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

bool RespawnManager::ReviveWithGems = false;

void RespawnManager::Describe(engine::TypeDescriptor<RespawnManager>& d) {
    d.Field("labelTime", &RespawnManager::labelTime);
    d.Field("gemsPrice", &RespawnManager::gemsPrice);
    d.Field("labelGemsPrice", &RespawnManager::labelGemsPrice);
    d.Field("buttonGems", &RespawnManager::buttonGems);
    d.Field("buttonAds", &RespawnManager::buttonAds);
}
REGISTER_COMPONENT(RespawnManager);

void RespawnManager::Awake() {
    if (bound) return;
    bound = true;
    engine::Ref<RespawnManager> self(this);
    if (engine::Button* b = buttonGems.Get())
        b->onClick.AddListener([self] {
            if (RespawnManager* r = self.Get()) r->ReviveForGems();
        });
    if (engine::Button* b = buttonAds.Get())
        b->onClick.AddListener([self] {
            if (RespawnManager* r = self.Get()) r->ReviveForAds();
        });
}

void RespawnManager::ShowTime() {
    if (engine::Text* t = labelTime.Get()) t->text = engine::Debug::Format(timeLeft);
}

void RespawnManager::ReInit() {
    // The hold comes before anything that can close the panel: ReviveForGems below may reach
    // Respawn at once, and its StopGame(false) has to come last.
    if (PauseManager* pause = PauseManager::Instance) pause->StopGame(true);
    timeLeft = timeDefault;
    ShowTime();
    if (engine::Text* t = labelGemsPrice.Get()) t->text = engine::Debug::Format(gemsPrice);
    open = true;
    // A countdown left from an earlier opening would tick along with the new one.
    StopAllCoroutines();
    StartCoroutine(Countdown());
    if (ReviveWithGems) ReviveForGems();
}

engine::Routine RespawnManager::Countdown() {
    // Each second is counted from the opening, not from the previous tick, so frame lengths do
    // not add up into a late defeat.
    const double opened = engine::Time::realtimeSinceStartup;
    // Real time is used because the game's own is stopped. After a 2.5 s frame two ticks run back
    // to back to catch up.
    for (int second = 1; open; ++second) {
        while (engine::Time::realtimeSinceStartup + 1e-6 < opened + second)
            co_await engine::WaitForNextFrame{};
        Tick();
    }
}

void RespawnManager::Tick() {
    if (!open) return;
    timeLeft -= 1;
    // Zero is still shown for a second: starting from 5, the fifth tick shows 0 and the sixth, at
    // -1, is the defeat.
    if (timeLeft < 0) {
        Respawn(false);
        return;
    }
    ShowTime();
}

void RespawnManager::ReviveForGems() {
    if (!open) return;
    SynchronizersBase* holder = SynchronizersBase::Instance;
    ShopDataSynchronizer* shop = holder ? holder->shopDataSynchronizer : nullptr;
    // Pays the current price before Respawn doubles it. If the payment fails, the panel stays open
    // and the countdown goes on.
    if (shop && shop->ReduceGems(gemsPrice)) Respawn(true);
}

void RespawnManager::ReviveForAds() {
    if (!open) return;
    engine::Ref<RespawnManager> self(this);
    AdsGreenhouse::TryShowRewarded(2, [self](const AdReward& reward) {
        if (RespawnManager* r = self.Get()) r->OnGivePrize(reward);
    });
}

void RespawnManager::OnGivePrize(const AdReward&) {
    // A reward that arrives after the countdown ran out revives nobody.
    if (open) Respawn(true);
}

void RespawnManager::Respawn(bool state) {
    if (!open) return;
    open = false;
    if (state) {
        // A revive by ad doubles the price too: 10 gems now become 20 at the next opening.
        gemsPrice *= 2;
        if (BattleManager* manager = BattleManager::Instance) manager->RespawnPlayer(nullptr);
    } else {
        GameInfo::battleStats.TeamWinner = 2;
        if (BattleManager* manager = BattleManager::Instance) manager->EndAfterSomeTime();
    }
    // The panel held the game; it lets go of it here.
    if (PauseManager* pause = PauseManager::Instance) pause->StopGame(false);
    // Switching the panel off also ends its countdown.
    if (gameObject()->IsActiveSelf()) gameObject()->SetActive(false);
}

}  // namespace game
