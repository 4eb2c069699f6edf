/*
 * Checks that advertisements are shown, finished and replaced as the chest code asks for them,
 * through a provider that the tests play by hand. A test takes the latest advertisement of a slot,
 * finishes it, and looks at the handlers, chest timer or show counts. The provider hangs on a
 * static of the manager, so SetUp installs it for each test and TearDown takes it away.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/ads/ads_greenhouse.h"
#include "game/ads/scripted_ads_provider.h"
#include "game/ads/show_interstitial.h"
#include "game/ads/watch_chest_ads.h"
#include "game/persistence/chest_opening.h"
#include "game/persistence/reward_fixture.h"

namespace game {
namespace {

// The tests look up advertisements by these ids, so they must equal the ids the manager loads
// with; otherwise Latest() has nothing to return.
const char* kInterstitial = "ca-app-pub-0000000000000000/0000000001";
const char* kRewarded2 = "ca-app-pub-0000000000000000/0000000003";

/// The advertising manager on a scripted service beside the saved records.
class ChestAds : public testing::RewardFolder {
public:
    void SetUp() override {
        RewardFolder::SetUp();
        ads = std::make_shared<ScriptedAdsProvider>();
        // Has to be in place before the manager component below is added, because the manager
        // loads through it.
        AdsGreenhouse::Provider = ads;
        Start();
        world->CreateObject("Ads")->AddComponent<AdsGreenhouse>();
        world->RunFrames(1);  // the manager loads its advertisements before its first frame
    }
    void TearDown() override {
        RewardFolder::TearDown();
        AdsGreenhouse::Provider = nullptr;
    }
    std::shared_ptr<ScriptedAdsProvider> ads;
};

TEST_F(ChestAds, AWatchedChestAdvertisementMakesTheChestReadyOnce) {
    Chests().AddChest(*lazurite);
    auto* button = world->CreateObject("Watch")->AddComponent<WatchChestAds>();
    int watched = 0;
    button->OnVideoWatched.AddListener([&] {
        ++watched;
        Chests().DropTimeLeft();
    });
    ASSERT_TRUE(button->Click());
    ScriptedAd* ad = ads->Latest(kRewarded2);
    ASSERT_NE(ad, nullptr);
    ad->Finish(true);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Chests().GetTimeLeft(), 0);
    ScriptedAd* next = ads->Latest(kRewarded2);
    ASSERT_NE(next, ad) << "the slot loads a fresh advertisement";
    // Nobody clicked for this second advertisement, so finishing it must not reward again.
    next->Finish(true);
    EXPECT_EQ(watched, 1) << "the handler went with its advertisement";
}

TEST_F(ChestAds, WithNothingLoadedTheButtonIsRefusedAndLeavesNoHandler) {
    // SetUp's manager has already loaded its advertisements, so the world is restarted to get one
    // whose loads stay pending until CompleteLoad().
    ads->loadsAtOnce = false;
    Quit();
    Start();
    world->CreateObject("Ads")->AddComponent<AdsGreenhouse>();
    world->RunFrames(1);
    auto* button = world->CreateObject("Watch")->AddComponent<WatchChestAds>();
    int watched = 0;
    button->OnVideoWatched.AddListener([&] { ++watched; });
    // Refused twice: if each refusal left a handler behind, finishing the advertisement later
    // would count 3 instead of 1.
    EXPECT_FALSE(button->Click());
    EXPECT_FALSE(button->Click());
    ScriptedAd* ad = ads->Latest(kRewarded2);
    ASSERT_NE(ad, nullptr);
    ad->CompleteLoad();
    ASSERT_TRUE(button->Click());
    ad->Finish(true);
    EXPECT_EQ(watched, 1);
}

TEST_F(ChestAds, TheInterstitialComponentShowsAtItsChance) {
    // At 0 and 100 the outcome does not hang on the random draw, so the counts can be exact: none
    // or all 20.
    for (int chance : {0, 100}) {
        SCOPED_TRACE(chance);
        int shown = 0;
        for (int screen = 0; screen < 20; ++screen) {
            world->CreateObject("Screen")->AddComponent<ShowInterstitial>()->chance = chance;
            world->RunFrames(1);
            ScriptedAd* ad = ads->Latest(kInterstitial);
            ASSERT_NE(ad, nullptr);
            if (ad->showing) {
                ++shown;
                // Closes the advertisement so that it is not still showing when the next screen is
                // counted.
                ad->Finish(true);
            }
            world->RunFrames(1);
        }
        EXPECT_EQ(shown, chance ? 20 : 0);
    }
}

TEST_F(ChestAds, FourChestOpeningsInFiveShowAnInterstitial) {
    // A fixed seed makes the draws, and so the count below, the same on each run.
    engine::Random::InitState(9);
    int opened = 0;
    for (int i = 0; i < 100; ++i) {
        Chests().AddChest(*wooden);
        Chests().DropTimeLeft();
        if (ChestOpening::OpenReadyChest().chest) ++opened;
        if (ScriptedAd* ad = ads->Latest(kInterstitial); ad && ad->showing) ad->Finish(false);
    }
    EXPECT_EQ(opened, 100);
    int shown = 0;
    // Sums over all advertisements made, since a finished one is replaced and Latest() would miss
    // its shows.
    for (auto& ad : ads->made) shown += ad->showCalls;
    // Four in five of 100 openings is 80. The standard deviation is sqrt(100 * 0.8 * 0.2) = 4, so
    // 12 allows three of them.
    EXPECT_NEAR(shown, 80, 12);
}

}  // namespace
}  // namespace game
