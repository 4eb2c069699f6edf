#include "game/ads/stand_in_ads_provider.h"

#include "engine/core/log.h"
#include "game/ads/stand_in_ad_panel.h"

namespace game {

namespace {
// Long enough to see the panel, short enough for a scripted walk through the menus.
constexpr float kQuickSeconds = 0.3f;
}  // namespace

StandInAdsProvider::Outcome StandInAdsProvider::OutcomeNamed(const std::string& name) {
    if (name == "ok") return Outcome::Ok;
    if (name == "fail") return Outcome::Fail;
    if (name == "skip") return Outcome::Skip;
    return Outcome::Player;
}

std::shared_ptr<Advertisement> StandInAdsProvider::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<StandInAd>(
        unitId, false, outcome == Outcome::Player ? interstitialSeconds : kQuickSeconds, outcome);
}

std::shared_ptr<Advertisement> StandInAdsProvider::CreateRewarded(const std::string& unitId) {
    return std::make_shared<StandInAd>(unitId, true,
                                       outcome == Outcome::Player ? rewardedSeconds : kQuickSeconds, outcome);
}

StandInAd::StandInAd(std::string id, bool isRewarded, float length, StandInAdsProvider::Outcome how)
    : unitId(std::move(id)), rewarded(isRewarded), seconds(length), outcome(how) {}

void StandInAd::LoadAd() {
    // A failing service never has one ready, as a phone without network.
    if (outcome == StandInAdsProvider::Outcome::Fail) {
        engine::Debug::LogWarning("StandInAd: loading failed (the stand-in was told to fail)");
        return;
    }
    // Nothing to fetch: the stand-in is ready at once.
    loaded = true;
    OnAdLoaded.Invoke();
}

void StandInAd::Show() {
    if (!loaded || showing) return;
    const bool closesEarly = outcome == StandInAdsProvider::Outcome::Skip;
    if (!StandInAdPanel::Open(weak_from_this(), rewarded, seconds, closesEarly)) {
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
