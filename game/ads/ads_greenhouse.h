#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/ads/ad_type.h"

namespace game {

class Advertisement;
class AdsItem;
class AdsProvider;

/// Keeps one interstitial and two rewarded advertisements loaded through the platform's
/// advertising service, loads a fresh one after each is shown and closed, and shows them on
/// request. Callers register for the reward themselves (ShowRewardedFor does it for them).
/// Lives on a persistent object; the first one wins.
class AdsGreenhouse : public engine::Component {
public:
    static AdsGreenhouse* Instance;
    /// The platform's advertising service. None: nothing ever loads (headless runs), so every
    /// request is refused.
    static std::shared_ptr<AdsProvider> Provider;

    /// The unit ids of the three slots (authored settings); the data's default records when unset.
    std::shared_ptr<AdsItem> prewarmedInterstitialAd;
    std::shared_ptr<AdsItem> prewarmedVideoReward1;
    std::shared_ptr<AdsItem> prewarmedVideoReward2;
    std::shared_ptr<Advertisement> interstitial;
    std::shared_ptr<Advertisement> videoReward1;
    std::shared_ptr<Advertisement> videoReward2;

    /// A new advertisement of the slot's kind for its unit id, subscribed and loading; it
    /// replaces the slot's previous one.
    void LoadInsterstitial();
    void LoadRewarded1();
    void LoadRewarded2();
    /// Shows the interstitial if it has finished loading; otherwise nothing.
    void ShowInsterstitial();
    /// Shows the slot's advertisement if it has finished loading and answers true; false otherwise.
    bool ShowRewarded1();
    bool ShowRewarded2();

    /// The loaded and closed handlers of one advertisement.
    void Subscribe();
    void Unsubscribe();
    void SubscribeRewarded1();
    void UnsubscribeRewarded1();
    void SubscribeRewarded2();
    void UnsubscribeRewarded2();
    void OnLoaded();
    void OnRewarded1Loaded();
    void OnRewarded2Loaded();
    /// The closed advertisement is dropped and a new one loaded for the same slot.
    void OnAdClosed();
    void OnRewarded1Closed();
    void OnRewarded2Closed();

    /// The current advertisement of rewarded slot 1 or 2 (none for another number).
    Advertisement* Rewarded(int slot) const;
    /// The rewarded protocol in one call: adds onReward to the earned-reward event of the slot's
    /// current advertisement and asks to show it; when it is not shown the handler is removed
    /// again and false comes back. The handler removes itself after its one call.
    bool ShowRewardedFor(int slot, std::function<void(const AdReward&)> onReward);
    /// The same on the live instance; false without one.
    static bool TryShowRewarded(int slot, std::function<void(const AdReward&)> onReward);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "AdsGreenhouse"; }
    static void Describe(engine::TypeDescriptor<AdsGreenhouse>& d);

private:
    struct Tokens {
        int loaded = 0;
        int closed = 0;
    };
    std::shared_ptr<Advertisement> Make(const std::shared_ptr<AdsItem>& item, bool rewarded);
    void Retire(std::shared_ptr<Advertisement>& ad);
    void Unhook(Advertisement* ad, Tokens& tokens);
    Tokens interstitialTokens, reward1Tokens, reward2Tokens;
    // A closed advertisement stays alive until the next frame: its events may still be raising.
    std::vector<std::shared_ptr<Advertisement>> retired;
};

}  // namespace game
