/*
 * Plays an advertisement's life step by step: LoadAd marks a load as pending, CompleteLoad makes
 * it loaded, Show uses that up and Finish raises the closing events. CompleteLoad, Show and Finish
 * change no state unless the step before them has happened, though Show still counts the call.
 */
#include "game/ads/scripted_ads_provider.h"

namespace game {

ScriptedAd::ScriptedAd(std::string id, bool isRewarded, bool atOnce)
    : unitId(std::move(id)), rewarded(isRewarded), loadsAtOnce(atOnce) {}

void ScriptedAd::LoadAd() {
    ++loadCalls;
    loadPending = true;
    if (loadsAtOnce) CompleteLoad();
}

void ScriptedAd::CompleteLoad() {
    if (!loadPending) return;
    loadPending = false;
    loaded = true;
    OnAdLoaded.Invoke();
}

void ScriptedAd::Show() {
    ++showCalls;
    if (!loaded) return;
    // One load pays for one showing; showing again needs another LoadAd first.
    loaded = false;
    showing = true;
}

void ScriptedAd::Finish(bool watchedToEnd) {
    if (!showing) return;
    showing = false;
    if (watchedToEnd && rewarded) OnUserEarnedReward.Invoke(AdReward{"Reward", 1.0});
    OnAdClosed.Invoke();
}

std::shared_ptr<Advertisement> ScriptedAdsProvider::CreateInterstitial(const std::string& unitId) {
    made.push_back(std::make_shared<ScriptedAd>(unitId, false, loadsAtOnce));
    return made.back();
}

std::shared_ptr<Advertisement> ScriptedAdsProvider::CreateRewarded(const std::string& unitId) {
    made.push_back(std::make_shared<ScriptedAd>(unitId, true, loadsAtOnce));
    return made.back();
}

ScriptedAd* ScriptedAdsProvider::Latest(const std::string& unitId) const {
    // Searched from the back, because one unit id can have been made several times.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if ((*it)->unitId == unitId) return it->get();
    return nullptr;
}

}  // namespace game
