#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads/advertisement.h"

namespace game {

/// An advertisement whose service is a script: it loads when told to (or at once), and a shown
/// one waits for Finish, which plays the earned-reward and closed events as a player would.
class ScriptedAd : public Advertisement {
public:
    ScriptedAd(std::string unitId, bool rewarded, bool loadsAtOnce);

    const std::string unitId;
    const bool rewarded;
    bool loadsAtOnce;
    int loadCalls = 0;
    int showCalls = 0;
    bool showing = false;

    void LoadAd() override;
    bool IsLoaded() const override { return loaded; }
    void Show() override;

    /// The pending load completes.
    void CompleteLoad();
    /// The shown advertisement ends: watched to the end (reward, then closed) or closed early.
    void Finish(bool watchedToEnd);

private:
    bool loaded = false;
    bool loadPending = false;
};

/// The advertising service of tests and headless runs: records every advertisement it makes.
class ScriptedAdsProvider : public AdsProvider {
public:
    /// Advertisements load as soon as asked (false: they wait for CompleteLoad).
    bool loadsAtOnce = true;
    std::vector<std::shared_ptr<ScriptedAd>> made;

    std::shared_ptr<Advertisement> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<Advertisement> CreateRewarded(const std::string& unitId) override;
    /// The newest advertisement made for a unit id, or none.
    ScriptedAd* Latest(const std::string& unitId) const;
};

}  // namespace game
