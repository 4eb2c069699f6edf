/*
 * Implements advertisements that need no network. LoadAd makes one ready, Show opens a
 * StandInAdPanel for it, and the panel calls back through Watched and Closed, which raise the
 * reward and closed events. Both callbacks count only while the advertisement is showing, and
 * Watched pays at most once per showing.
 */
#include "game/ads/stand_in_ads_provider.h"

#include "engine/core/log.h"
#include "game/ads/stand_in_ad_panel.h"

namespace game {

std::shared_ptr<Advertisement> StandInAdsProvider::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<StandInAd>(unitId, false, interstitialSeconds);
}

std::shared_ptr<Advertisement> StandInAdsProvider::CreateRewarded(const std::string& unitId) {
    return std::make_shared<StandInAd>(unitId, true, rewardedSeconds);
}

StandInAd::StandInAd(std::string id, bool isRewarded, float length)
    : unitId(std::move(id)), rewarded(isRewarded), seconds(length) {}

void StandInAd::LoadAd() {
    // Nothing to fetch: the stand-in is ready at once.
    loaded = true;
    OnAdLoaded.Invoke();
}

void StandInAd::Show() {
    if (!loaded || showing) return;
    // The panel gets a weak pointer, which works because both Create methods make the object with
    // make_shared. The flags change only after Open succeeds, so a failed attempt can be repeated
    // without a new load.
    if (!StandInAdPanel::Open(weak_from_this(), rewarded, seconds)) {
        engine::Debug::LogWarning("StandInAd: no world to show the advertisement in");
        return;
    }
    loaded = false;
    showing = true;
    earned = false;
}

void StandInAd::Watched() {
    if (!showing || earned) return;
    earned = true;
    if (rewarded) OnUserEarnedReward.Invoke(AdReward{"Reward", 1.0});
}

void StandInAd::Closed() {
    if (!showing) return;
    showing = false;
    // The greenhouse may drop this advertisement while the event runs: keep it alive until then.
    std::shared_ptr<StandInAd> keep = shared_from_this();
    OnAdClosed.Invoke();
}

}  // namespace game
