// The result screen in the battle canvas: what it pays into the saved progress, the doubled
// prize, and how far the campaign moves.

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/ads/ads_greenhouse.h"
#include "game/ads/scripted_ads_provider.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_results.h"
#include "game/battle/game_info.h"
#include "game/battle/global_canvas.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "play_fixture.h"

using namespace play_test;
using game::GameInfo;
using game::GameMode;
using game::PlayerMode;

namespace {

// Latest looks advertisements up by this id, so it has to match the one AdsGreenhouse loads its
// rewarded slot with.
const char* const kRewardedSlot = "ca-app-pub-0000000000000000/0000000003";

// Runs the result screen without a battle: End writes the statistics by hand and calls the same
// hook that a finished battle uses. The tests then compare three places that must agree, the
// labels on the screen, the progress in memory and the records read back from disk.
struct ResultScreen : PlayFixture {
    game::BattleStatsCounter* counter = nullptr;

    /// The canvas over saved progress, then the end of a battle with these earnings.
    void End(GameMode mode, PlayerMode players, int winner, int seconds, int kills, int level = 1) {
        StartData();
        world->CreateObject("Ads")->AddComponent<game::AdsGreenhouse>();
        GameInfo::SetGameMode(mode);
        GameInfo::playerMode = players;
        GameInfo::Level = level;
        StartCanvasOnly();
        // The canvas needs these frames to come alive and fill the EndBattle hook, which is
        // asserted below. The statistics are written afterwards, directly before the hook reads
        // them.
        Frame(2);
        GameInfo::battleStats.TimePlayed = seconds;
        GameInfo::battleStats.VehiclesDestroyed = kills;
        GameInfo::battleStats.TeamWinner = winner;
        ASSERT_TRUE(game::BattleHooks::EndBattle);
        game::BattleHooks::EndBattle();
        Frame(2);
        engine::GameObject* menu = Find("EndMenu");
        ASSERT_TRUE(menu);
        counter = menu->GetComponent<game::BattleStatsCounter>();
        ASSERT_TRUE(counter);
    }
    // Returns the live record by reference, so a change shows at once, whether or not it has been
    // saved.
    game::GameProgressData& Progress() const {
        return game::SynchronizersBase::Instance->shopDataSynchronizer->gameProgressData;
    }
    int CampaignLevel() const { return Progress().GetGameDataBy(game::GameType::Tanks)->CurrentLevel; }
    // Loads a separate copy from disk. A campaign step made in memory but never saved would pass
    // CampaignLevel and fail here.
    int SavedCampaignLevel() const {
        game::GameProgressData saved = game::GameProgressData::Load();
        return saved.GetGameDataBy(game::GameType::Tanks)->CurrentLevel;
    }
    /// The statistics record as its file holds it.
    static game::StatisticsData SavedStatistics() {
        // A new synchronizer is filled from the file alone, so nothing the running game holds in
        // memory can hide a missing save.
        game::StatisticsSynchronizer fromFile;
        fromFile.Reload();
        return fromFile.data;
    }
    /// Watches the double-prize advertisement to its end.
    void WatchDoublePrize() {
        // DoublePrize only puts the advertisement on screen; the second payment follows when it is
        // finished with true.
        counter->DoublePrize();
        game::ScriptedAd* ad = ads->Latest(kRewardedSlot);
        ASSERT_TRUE(ad);
        ASSERT_TRUE(ad->showing);
        ad->Finish(true);
        Frame(1);
    }
    std::string Label(const engine::Ref<engine::Text>& t) const { return t ? t->text : "(none)"; }
};

}  // namespace

TEST_F(ResultScreen, PaysWhatTheBattleEarnedAndMovesTheCampaignOnAVictoryOnly) {
    // Coins and exp are what this one battle adds, and campaign is the level expected afterwards,
    // starting from 1. A custom battle pays the same 122 coins as a won campaign battle but
    // neither moves the campaign nor counts as a victory. A watched battle pays the same whichever
    // side wins, and the tutorial pays nothing.
    struct Case {
        const char* name;
        GameMode mode;
        PlayerMode players;
        int winner, seconds, kills;
        int coins, exp;
        const char* heading;
        const char* button;
        int campaign;
        int victories, defeats;
    } cases[] = {
        {"one player wins", GameMode::Battle, PlayerMode::Single, 1, 120, 4, 122, 156, "PanelVictory",
         "ButtonNext", 2, 1, 0},
        {"one player loses", GameMode::Battle, PlayerMode::Single, 2, 60, 0, 8, 11, "PanelDefeat",
         "ButtonRestart", 1, 0, 1},
        {"two players win", GameMode::Battle, PlayerMode::Dual, 1, 120, 4, 46, 48, "PanelVictory",
         "ButtonNext", 2, 1, 0},
        {"custom battle", GameMode::CustomBattle, PlayerMode::Single, 1, 120, 4, 122, 156, "PanelBattleEnded",
         "ButtonNext", 1, 0, 0},
        {"tutorial", GameMode::Tutorial, PlayerMode::Single, 2, 120, 4, 0, 0, "PanelDefeat", "ButtonRestart",
         1, 0, 0},
        {"a watched battle red won", GameMode::Battle, PlayerMode::MultiLocal, 2, 120, 4, 59, 61,
         "PanelBattleEnded", "ButtonRestart", 1, 0, 0},
        {"a watched battle blue won", GameMode::Battle, PlayerMode::MultiLocal, 1, 120, 4, 59, 61,
         "PanelBattleEnded", "ButtonRestart", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress is saved between battles, so each case needs a new fixture. Only then do the
        // wallet start at 1900 coins and the statistics at zero, and the totals equal the earnings
        // of one battle.
        TearDown();
        SetUp();
        End(c.mode, c.players, c.winner, c.seconds, c.kills);
        ASSERT_TRUE(counter);
        EXPECT_EQ(Progress().GetCoins(), 1900 + c.coins);
        EXPECT_EQ(Progress().levelData.CurrentExp, c.exp);
        EXPECT_EQ(Label(counter->Coins), std::to_string(c.coins));
        EXPECT_EQ(Label(counter->ExpEarned), std::to_string(c.exp));
        EXPECT_FALSE(Shown("GemsItem")) << "no boss, no gems";
        // Goes through all three headings, so a second one left visible fails as surely as a
        // missing one.
        for (const char* heading : {"PanelVictory", "PanelDefeat", "PanelBattleEnded"})
            EXPECT_EQ(Shown(heading), std::string(heading) == c.heading) << heading;
        EXPECT_TRUE(Shown(c.button));
        EXPECT_EQ(CampaignLevel(), c.campaign);
        EXPECT_EQ(SavedCampaignLevel(), c.campaign);
        const game::StatisticsData stats = SavedStatistics();
        EXPECT_EQ(stats.Victories, c.victories);
        EXPECT_EQ(stats.Defeats, c.defeats);
        EXPECT_EQ(stats.CoinsEarned, c.coins);
        EXPECT_EQ(stats.ExpEarned, c.exp);
    }
}

TEST_F(ResultScreen, TheDoublePrizePaysThePrizeOnceMoreAndTheCampaignMovesOnce) {
    End(GameMode::Battle, PlayerMode::Single, 1, 120, 4);
    // A failed ASSERT inside End leaves only End, not the test, so the pointer is checked again
    // before it is used.
    ASSERT_TRUE(counter);
    EXPECT_EQ(game::BattleStatsCounter::LastPayout.coins, 122);
    EXPECT_EQ(CampaignLevel(), 2);
    // Read after the first payment, so that the checks below measure the second payment alone.
    const int coinsAfterBattle = Progress().GetCoins();
    const int gemsAfterBattle = Progress().GetGems();

    WatchDoublePrize();
    EXPECT_EQ(Progress().GetCoins(), coinsAfterBattle + 122) << "the prize once more, not the running total";
    // LastPayout holds the running total for this battle: 122 + 122 coins and 156 + 156
    // experience, with counts telling how many payments were made.
    EXPECT_EQ(game::BattleStatsCounter::LastPayout.coins, 244);
    EXPECT_EQ(game::BattleStatsCounter::LastPayout.exp, 312);
    EXPECT_EQ(game::BattleStatsCounter::LastPayout.counts, 2);
    EXPECT_EQ(Label(counter->Coins), "244");
    EXPECT_EQ(Label(counter->ExpEarned), "312");
    EXPECT_EQ(CampaignLevel(), 2) << "the campaign advances once";
    EXPECT_EQ(SavedCampaignLevel(), 2);
    // Were the bonus added again with the second payment, this would be 40.
    EXPECT_EQ(GameInfo::battleStats.Coins, 20) << "the victory bonus is written once";
    EXPECT_FALSE(Shown("ButtonDouble"));
    EXPECT_EQ(SavedStatistics().CoinsEarned, 244);
    EXPECT_EQ(SavedStatistics().Victories, 1) << "one battle, one victory";

    // The button once more, and the end menu shown again, change nothing.
    counter->DoublePrize();
    // The second press may show no advertisement at all. If one is showing it is watched to the
    // end, so that a further reward would be paid and caught by the checks below.
    if (game::ScriptedAd* ad = ads->Latest(kRewardedSlot); ad && ad->showing) ad->Finish(true);
    game::BattleHooks::EndBattle();
    Frame(3);
    EXPECT_EQ(Progress().GetCoins(), coinsAfterBattle + 122);
    // Only a loss of gems fails here. The exact balance is checked in the next test, where no
    // level is gained.
    EXPECT_GE(Progress().GetGems(), gemsAfterBattle);
    EXPECT_EQ(CampaignLevel(), 2);
}

TEST_F(ResultScreen, ADoublePrizeWithinALevelLeavesTheWalletAtTwiceThePrize) {
    End(GameMode::Battle, PlayerMode::Single, 1, 60, 1);  // 52 coins, 75 experience: no level-up either time
    ASSERT_TRUE(counter);
    WatchDoublePrize();
    // This gives 1900 + 104 = 2004 coins and 150 experience. Because no level is gained, the gems
    // must stay at exactly 75.
    EXPECT_EQ(Progress().GetCoins(), 1900 + 2 * 52);
    EXPECT_EQ(Progress().levelData.CurrentExp, 2 * 75);
    EXPECT_EQ(Progress().GetGems(), 75);
}

TEST_F(ResultScreen, ABattleNobodyFoughtPaysNothingAndLeavesTheProgressAsItWas) {
    // The other arguments are those of the victory that pays 122 coins, so this text alone makes
    // the difference. It has to be set before End, where the payment is made.
    GameInfo::NoContest = "the red side never had a unit";
    End(GameMode::Battle, PlayerMode::Single, 1, 120, 4);
    ASSERT_TRUE(counter);
    EXPECT_EQ(Progress().GetCoins(), 1900);
    EXPECT_EQ(Progress().GetGems(), 75);
    EXPECT_EQ(Progress().levelData.CurrentExp, 0);
    EXPECT_EQ(CampaignLevel(), 1);
    EXPECT_EQ(SavedCampaignLevel(), 1);
    EXPECT_FALSE(game::BattleStatsCounter::LastPayout.paid);
    EXPECT_EQ(Label(counter->Coins), "0");
    EXPECT_TRUE(Shown("PanelBattleEnded"));
    EXPECT_FALSE(Shown("ButtonDouble"));
    // Calls the reward step directly, past the hidden button, because a reward arriving anyway
    // must still find nothing to double.
    counter->OnGivePrize({});
    EXPECT_EQ(Progress().GetCoins(), 1900);
    const game::StatisticsData stats = SavedStatistics();
    // The four counters are compared as one sum, since a battle without a contest should leave
    // each of them at zero.
    EXPECT_EQ(stats.Victories + stats.Defeats + stats.CoinsEarned + stats.ExpEarned, 0);
}
