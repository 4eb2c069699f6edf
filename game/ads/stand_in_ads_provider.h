#pragma once

#include <memory>
#include <string>

#include "game/ads/advertisement.h"

namespace game {

/// The desktop's advertising service: no network, a short on-screen "advertisement" panel that
/// can be skipped. A rewarded one pays when its countdown runs out and closes when the player
/// closes the panel; skipped earlier, it closes without the reward.
class StandInAdsProvider : public AdsProvider {
public:
    /// How every advertisement of this service ends, so each rewarded path can be played on
    /// purpose: watched by the player (the countdown), paid at once ("ok"), never loaded
    /// ("fail"), or closed by itself before the reward ("skip").
    enum class Outcome { Player, Ok, Fail, Skip };
    Outcome outcome = Outcome::Player;
    /// The outcome named on the command line ("ok", "fail", "skip"; anything else: the player).
    static Outcome OutcomeNamed(const std::string& name);

    /// Real seconds the panel runs: a rewarded one pays at the end, an interstitial can be closed
    /// at any time.
    float rewardedSeconds = 5.0f;
    float interstitialSeconds = 3.0f;

    std::shared_ptr<Advertisement> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<Advertisement> CreateRewarded(const std::string& unitId) override;
};

/// One stand-in advertisement; its panel calls back when it is over.
class StandInAd : public Advertisement, public std::enable_shared_from_this<StandInAd> {
public:
    StandInAd(std::string unitId, bool rewarded, float seconds,
              StandInAdsProvider::Outcome outcome = StandInAdsProvider::Outcome::Player);

    const std::string unitId;
    const bool rewarded;
    const float seconds;
    const StandInAdsProvider::Outcome outcome;

    void LoadAd() override;
    bool IsLoaded() const override { return loaded; }
    void Show() override;

    /// The panel's countdown ran out.
    void Watched();
    /// The panel was closed (or went away with its scene).
    void Closed();

private:
    bool loaded = false;
    bool showing = false;
    bool earned = false;
};

}  // namespace game
