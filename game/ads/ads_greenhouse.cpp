/*
 * Keeps three advertisement slots filled, reloading each one when its advertisement closes. Awake
 * claims the single instance, fills in unset unit ids and gives ChestOpening a way to show the
 * interstitial; Start then loads the slots through Provider, which must be set by then or they
 * stay empty until a load method runs again. Each slot has its own listener tokens, valid just for
 * the advertisement it holds at the time.
 */
#include "game/ads/ads_greenhouse.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "game/ads/ads_item.h"
#include "game/ads/advertisement.h"
#include "game/persistence/chest_opening.h"

namespace game {

AdsGreenhouse* AdsGreenhouse::Instance = nullptr;
std::shared_ptr<AdsProvider> AdsGreenhouse::Provider;

void AdsGreenhouse::Describe(engine::TypeDescriptor<AdsGreenhouse>& d) {
    d.Field("prewarmedInterstitialAd", &AdsGreenhouse::prewarmedInterstitialAd);
    d.Field("prewarmedVideoReward1", &AdsGreenhouse::prewarmedVideoReward1);
    d.Field("prewarmedVideoReward2", &AdsGreenhouse::prewarmedVideoReward2);
}
REGISTER_COMPONENT(AdsGreenhouse);

namespace {
// The authored unit ids a greenhouse uses when its scene names none.
std::shared_ptr<AdsItem> DefaultItem(const char* path) {
    // Checked first so that a missing record gives null, which Make accepts.
    if (!engine::Resources::Exists(path)) return nullptr;
    return engine::Resources::Load<AdsItem>(path);
}
}  // namespace

void AdsGreenhouse::Awake() {
    // A second greenhouse destroys its own object and returns before touching Instance or the
    // ChestOpening hook.
    if (Instance && Instance != this) {
        if (engine::Engine* world = engine::Engine::Current()) world->Destroy(gameObject());
        return;
    }
    if (engine::Engine* world = engine::Engine::Current()) world->DontDestroyOnLoad(gameObject());
    Instance = this;
    if (!prewarmedInterstitialAd) prewarmedInterstitialAd = DefaultItem("UI Source/Ads/Interstitial");
    if (!prewarmedVideoReward1) prewarmedVideoReward1 = DefaultItem("UI Source/Ads/Rewarded1");
    if (!prewarmedVideoReward2) prewarmedVideoReward2 = DefaultItem("UI Source/Ads/Rewarded2");
    // Captures nothing and reads Instance when called, so it does nothing when there is no live
    // greenhouse.
    ChestOpening::ShowInterstitial = [] {
        if (AdsGreenhouse* ads = Instance) ads->ShowInsterstitial();
    };
}

void AdsGreenhouse::Start() {
    if (Instance != this) return;
    LoadInsterstitial();
    LoadRewarded1();
    LoadRewarded2();
}

// Drops the references Retire set aside, outside the closed handler that led to the reload.
void AdsGreenhouse::Update() { retired.clear(); }

void AdsGreenhouse::OnDestroy() {
    // A duplicate stops here, so its destruction leaves the live instance and its hook in place.
    if (Instance != this) return;
    Unsubscribe();
    UnsubscribeRewarded1();
    UnsubscribeRewarded2();
    ChestOpening::ShowInterstitial = nullptr;
    Instance = nullptr;
}

std::shared_ptr<Advertisement> AdsGreenhouse::Make(const std::shared_ptr<AdsItem>& item, bool rewarded) {
    if (!Provider) return nullptr;
    // A slot without a record still asks the provider, using the id of a default-built AdsItem.
    const std::string id = item ? item->ID() : AdsItem().ID();
    return rewarded ? Provider->CreateRewarded(id) : Provider->CreateInterstitial(id);
}

void AdsGreenhouse::Retire(std::shared_ptr<Advertisement>& ad) {
    // The reference moves into retired, so the slot is empty even if Make then returns null.
    if (ad) retired.push_back(std::move(ad));
    ad.reset();
}

void AdsGreenhouse::Unhook(Advertisement* ad, Tokens& tokens) {
    if (ad) {
        // A token of 0 counts as not subscribed. Both are zeroed below, so unhooking twice or on
        // an empty slot does nothing.
        if (tokens.loaded) ad->OnAdLoaded.RemoveListener(tokens.loaded);
        if (tokens.closed) ad->OnAdClosed.RemoveListener(tokens.closed);
    }
    tokens = {};
}

// Subscribing comes before loading: a service that loads at once raises its loaded event inside
// LoadAd.
void AdsGreenhouse::LoadInsterstitial() {
    // The tokens belong to the current advertisement, so they must be removed before Retire
    // empties the slot. The two rewarded loaders keep the same order.
    Unsubscribe();
    Retire(interstitial);
    interstitial = Make(prewarmedInterstitialAd, false);
    if (!interstitial) return;
    Subscribe();
    interstitial->LoadAd();
}

void AdsGreenhouse::LoadRewarded1() {
    UnsubscribeRewarded1();
    Retire(videoReward1);
    videoReward1 = Make(prewarmedVideoReward1, true);
    if (!videoReward1) return;
    SubscribeRewarded1();
    videoReward1->LoadAd();
}

void AdsGreenhouse::LoadRewarded2() {
    UnsubscribeRewarded2();
    Retire(videoReward2);
    videoReward2 = Make(prewarmedVideoReward2, true);
    if (!videoReward2) return;
    SubscribeRewarded2();
    videoReward2->LoadAd();
}

void AdsGreenhouse::ShowInsterstitial() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

bool AdsGreenhouse::ShowRewarded1() {
    if (!videoReward1 || !videoReward1->IsLoaded()) return false;
    videoReward1->Show();
    return true;
}

bool AdsGreenhouse::ShowRewarded2() {
    if (!videoReward2 || !videoReward2->IsLoaded()) return false;
    videoReward2->Show();
    return true;
}

void AdsGreenhouse::Subscribe() {
    if (!interstitial) return;
    // Removes earlier handlers, so subscribing twice does not leave two sets on one advertisement.
    Unhook(interstitial.get(), interstitialTokens);
    // The listeners hold a Ref instead of this and skip their work once it no longer resolves.
    engine::Ref<AdsGreenhouse> self(this);
    interstitialTokens.loaded = interstitial->OnAdLoaded.AddListener([self] {
        if (AdsGreenhouse* g = self.Get()) g->OnLoaded();
    });
    interstitialTokens.closed = interstitial->OnAdClosed.AddListener([self] {
        if (AdsGreenhouse* g = self.Get()) g->OnAdClosed();
    });
}

void AdsGreenhouse::Unsubscribe() { Unhook(interstitial.get(), interstitialTokens); }

void AdsGreenhouse::SubscribeRewarded1() {
    if (!videoReward1) return;
    Unhook(videoReward1.get(), reward1Tokens);
    engine::Ref<AdsGreenhouse> self(this);
    reward1Tokens.loaded = videoReward1->OnAdLoaded.AddListener([self] {
        if (AdsGreenhouse* g = self.Get()) g->OnRewarded1Loaded();
    });
    reward1Tokens.closed = videoReward1->OnAdClosed.AddListener([self] {
        if (AdsGreenhouse* g = self.Get()) g->OnRewarded1Closed();
    });
}

void AdsGreenhouse::UnsubscribeRewarded1() { Unhook(videoReward1.get(), reward1Tokens); }

void AdsGreenhouse::SubscribeRewarded2() {
    if (!videoReward2) return;
    Unhook(videoReward2.get(), reward2Tokens);
    engine::Ref<AdsGreenhouse> self(this);
    reward2Tokens.loaded = videoReward2->OnAdLoaded.AddListener([self] {
        if (AdsGreenhouse* g = self.Get()) g->OnRewarded2Loaded();
    });
    reward2Tokens.closed = videoReward2->OnAdClosed.AddListener([self] {
        if (AdsGreenhouse* g = self.Get()) g->OnRewarded2Closed();
    });
}

void AdsGreenhouse::UnsubscribeRewarded2() { Unhook(videoReward2.get(), reward2Tokens); }

void AdsGreenhouse::OnLoaded() { engine::Debug::LogWarning("Interstitial loaded"); }
void AdsGreenhouse::OnRewarded1Loaded() { engine::Debug::LogWarning("double reward loaded"); }
void AdsGreenhouse::OnRewarded2Loaded() { engine::Debug::LogWarning("double reward loaded"); }

// Runs inside the old advertisement's closed event and removes that very listener while reloading,
// so the event has to allow removal during a raise. The same goes for the rewarded handlers.
void AdsGreenhouse::OnAdClosed() { LoadInsterstitial(); }
void AdsGreenhouse::OnRewarded1Closed() { LoadRewarded1(); }
void AdsGreenhouse::OnRewarded2Closed() { LoadRewarded2(); }

Advertisement* AdsGreenhouse::Rewarded(int slot) const {
    if (slot == 1) return videoReward1.get();
    if (slot == 2) return videoReward2.get();
    return nullptr;
}

bool AdsGreenhouse::ShowRewardedFor(int slot, std::function<void(const AdReward&)> onReward) {
    // A shared copy keeps hold of the advertisement the listener is added to, even if showing it
    // closes it and reloads the slot.
    std::shared_ptr<Advertisement> ad = slot == 1 ? videoReward1 : slot == 2 ? videoReward2 : nullptr;
    if (!ad) return false;
    // The listener needs its own token, but AddListener returns it after the lambda is built, so
    // both sides share an int that is filled in afterwards. The advertisement is captured weakly
    // because its event stores the lambda; a strong reference would be a cycle that keeps it
    // alive.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<Advertisement> weak = ad;
    *token = ad->OnUserEarnedReward.AddListener([weak, token, onReward](AdReward reward) {
        if (auto a = weak.lock()) a->OnUserEarnedReward.RemoveListener(*token);
        if (onReward) onReward(reward);
    });
    bool shown = slot == 1 ? ShowRewarded1() : ShowRewarded2();
    // Without this, a later show of the same advertisement would also pay out the refused request.
    if (!shown) ad->OnUserEarnedReward.RemoveListener(*token);
    return shown;
}

bool AdsGreenhouse::TryShowRewarded(int slot, std::function<void(const AdReward&)> onReward) {
    return Instance && Instance->ShowRewardedFor(slot, std::move(onReward));
}

}  // namespace game
