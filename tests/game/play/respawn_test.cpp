/*
 * Follows the respawn panel from the player's death to a revive or a lost battle. Each test kills
 * the only player's tank, which opens the panel and stops game time, and then lets the countdown
 * run out, pays with gems or finishes a scripted advertisement. Because game time stands still,
 * the waits are counted in frames of real time, 50 to the second. A successful revive closes the
 * panel, brings back a tank and doubles the gem price for the next death.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/ads/ads_greenhouse.h"
#include "game/ads/scripted_ads_provider.h"
#include "game/battle/battle_manager.h"
#include "game/battle/game_info.h"
#include "game/battle/global_canvas.h"
#include "game/battle/pause_manager.h"
#include "game/battle/respawn_manager.h"
#include "game/units/tank_body.h"
#include "play_fixture.h"

using namespace play_test;
using game::GameMode;
using game::PlayerMode;

namespace {

struct Respawn : PlayFixture {
    game::RespawnManager* panel = nullptr;

    // A one-player custom battle against one idle tank, whose player has just died.
    void StartAndDie() {
        // The saved progress has to exist before the battle starts, since it holds the gems that a
        // revive is paid from.
        StartData();
        StartPlay(GameMode::CustomBattle, PlayerMode::Single, game::InputScheme::Touch,
                  game::InputScheme::Touch, OneIdleRed());
        Frame(3);
        ASSERT_TRUE(Player1Tank());
        Player1Tank()->ReduceHP(1000, -1);
        Frame(1);
        panel = game::GlobalCanvas::Instance->RespawnPanel.Get();
        ASSERT_TRUE(panel);
    }
    // Also used where the price can't be paid, so it checks nothing itself. The three frames at
    // the end leave time for the new tank to appear.
    void Revive() {
        Frame(1);
        panel->ReviveForGems();
        Frame(3);
    }
};

}  // namespace

TEST_F(Respawn, TheCountdownRunsInRealTimeWhileTheGameStandsAndThenTheBattleIsLost) {
    StartAndDie();
    EXPECT_TRUE(panel->gameObject()->IsActiveSelf());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FALSE(Shown("ButtonPause1")) << "the pause button hides while the panel is open";
    const double gameTime = engine::Time::time;
    Frame(50 * 5);  // five seconds of real time
    EXPECT_EQ(panel->timeLeft, 5);
    EXPECT_EQ(panel->labelTime->text, "5");
    EXPECT_EQ(engine::Time::time, gameTime) << "game time stands still";
    // With the 250 frames before, this makes 547, or 10.94 seconds. The count from 10 reached 0
    // after ten seconds, and the panel stays open until the eleventh is over at frame 550.
    Frame(50 * 6 - 3);
    EXPECT_TRUE(panel->gameObject()->IsActiveSelf()) << "the label shows 0 for a whole second";
    EXPECT_EQ(panel->labelTime->text, "0");
    Frame(5);  // eleven seconds after opening
    EXPECT_FALSE(panel->gameObject()->IsActiveSelf());
    EXPECT_EQ(game::GameInfo::battleStats.TeamWinner, 2);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the ending's one second runs in game time";
    EXPECT_FALSE(Shown("EndMenu"));
    // At 50 frames a second this is 1.02 seconds, just past the one-second delay before the end
    // menu.
    Frame(51);
    EXPECT_TRUE(Shown("EndMenu"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
}

TEST_F(Respawn, GemRevivesCostTwoThenFourAndBringTheGameBack) {
    StartAndDie();
    // Six is exactly the first two prices, 2 + 4. The second revive spends the last gem, and the
    // third, at 8, must be refused.
    SetGems(6);
    EXPECT_EQ(panel->labelGemsPrice->text, "2");
    Revive();
    EXPECT_EQ(Gems(), 4);
    EXPECT_EQ(panel->gemsPrice, 4);
    EXPECT_FALSE(panel->gameObject()->IsActiveSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(Shown("ButtonPause1"));
    ASSERT_TRUE(Player1Tank());
    EXPECT_EQ(Manager().PlayerCount(), 1) << "the new unit counts as the player again";

    Player1Tank()->ReduceHP(1000, -1);
    Frame(1);
    EXPECT_EQ(panel->labelGemsPrice->text, "4");
    Revive();
    EXPECT_EQ(Gems(), 0) << "exactly the price is enough";
    EXPECT_EQ(panel->gemsPrice, 8);
    ASSERT_TRUE(Player1Tank());

    Player1Tank()->ReduceHP(1000, -1);
    Frame(1);
    EXPECT_EQ(panel->labelGemsPrice->text, "8");
    Revive();
    EXPECT_TRUE(panel->gameObject()->IsActiveSelf()) << "too few gems: the countdown goes on";
    EXPECT_EQ(Gems(), 0);
    // The refused revive takes only a few frames, too short for the count to leave 10, so this
    // also shows that the refusal did not close and reopen anything at a lower time.
    EXPECT_EQ(panel->timeLeft, 10);
}

TEST_F(Respawn, AWatchedAdvertisementRevivesAndAnUnfinishedOneDoesNot) {
    game::AdsGreenhouse* greenhouse = nullptr;
    StartAndDie();
    greenhouse = world->CreateObject("Ads")->AddComponent<game::AdsGreenhouse>();
    // The advertising component needs a frame to load its first advertisement, and Latest is read
    // only after that.
    Frame(1);
    auto* ad = ads->Latest("ca-app-pub-0000000000000000/0000000003");
    ASSERT_TRUE(ad);
    panel->ReviveForAds();
    EXPECT_TRUE(ad->showing);
    ad->Finish(false);  // closed before the end
    EXPECT_TRUE(panel->gameObject()->IsActiveSelf());
    auto* next = ads->Latest("ca-app-pub-0000000000000000/0000000003");
    // An advertisement is used up once closed, even without a reward, so the second try needs a
    // different object from the slot.
    ASSERT_NE(next, ad) << "a new advertisement loads for the slot";
    panel->ReviveForAds();
    next->Finish(true);
    Frame(3);
    EXPECT_FALSE(panel->gameObject()->IsActiveSelf());
    EXPECT_TRUE(Player1Tank());
    EXPECT_EQ(panel->gemsPrice, 4) << "any revive doubles the gem price";
    EXPECT_EQ(Gems(), 75) << "no gems were taken";
    (void)greenhouse;
}

TEST_F(Respawn, WithoutAnyAdvertisementLoadedTheCountdownGoesOn) {
    StartAndDie();
    panel->ReviveForAds();  // no advertising component at all
    Frame(1);
    EXPECT_TRUE(panel->gameObject()->IsActiveSelf());
}

TEST_F(Respawn, HeadlessReviveWithGemsFlagRevivesAtOnce) {
    // Set before the death so that the panel finds it when it opens. No test code calls
    // ReviveForGems here, and the balance still falls by the first price, 75 - 2 = 73.
    game::RespawnManager::ReviveWithGems = true;
    StartAndDie();
    Frame(3);
    EXPECT_FALSE(panel->gameObject()->IsActiveSelf());
    EXPECT_EQ(Gems(), 73);
    EXPECT_TRUE(Player1Tank());
}
