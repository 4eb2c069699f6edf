#pragma once

#include <memory>
#include <string>

#include "engine/ui/event.h"
#include "game/ads/ad_type.h"

namespace game {

/// One advertisement of the platform's advertising service (an interstitial or a rewarded
/// video), as the game uses it: load, ask whether loaded, show, and the loaded, closed and
/// earned-reward events. Rewarded advertisements raise OnUserEarnedReward when the player has
/// watched enough, before OnAdClosed; one closed early never raises it.
class Advertisement {
public:
    virtual ~Advertisement() = default;

    /// Starts loading with a default request; OnAdLoaded follows when it is ready.
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows it (only call when loaded); OnAdClosed follows when the player leaves it.
    virtual void Show() = 0;

    engine::Event<> OnAdLoaded;
    engine::Event<> OnAdClosed;
    engine::Event<AdReward> OnUserEarnedReward;
};

/// The platform's advertising service: makes advertisements for unit ids.
class AdsProvider {
public:
    virtual ~AdsProvider() = default;
    virtual std::shared_ptr<Advertisement> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<Advertisement> CreateRewarded(const std::string& unitId) = 0;
};

}  // namespace game
