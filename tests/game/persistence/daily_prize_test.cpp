/*
 * Checks the daily prize against a clock that the tests move by hand: when a prize falls due, what
 * each position of the streak pays, when the streak lapses, and how a stored record with
 * impossible values is repaired. A test that needs a particular record writes /dpr.jpeg before
 * Start, which loads it. GetPrizeIfReady then pays, moves the position on and sets the next due
 * time, and the results are read from Daily().data and the coin and gem totals.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/persistence/prize_resource.h"
#include "game/persistence/reward_fixture.h"
#include "game/runtime/chests_container.h"

namespace game {
namespace {

using testing::ReadText;
using testing::WriteText;
using DailyPrizes = testing::RewardFolder;
// One hour in seconds, the unit of the clock and of TimeSpan: the default TimeSpan of 64800 is 18
// * H.
constexpr int64_t H = 3600;

TEST_F(DailyPrizes, ANewRecordIsDueAtOnceAndWrittenInFieldOrder) {
    Start();
    EXPECT_EQ(ReadText(File("/dpr.jpeg")),
              "{\n    \"NextPrizeAt\": 0,\n    \"TimeSpan\": 64800,\n"
              "    \"PrizesTakenConsecutively\": 0,\n    \"MaxDays\": 7\n}");
    EXPECT_TRUE(Daily().IsPrizeReady());
    const int coins = Coins();
    Daily().GetPrizeIfReady();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Daily().data.PrizesTakenConsecutively, 1);
    EXPECT_EQ(Daily().data.NextPrizeAt, T0 + 64800);
    // Restarting with no time passed reads the record back from disk, so these values hold only if
    // the collection itself saved them.
    RestartAfter(0);
    EXPECT_EQ(Daily().data.PrizesTakenConsecutively, 1);
    EXPECT_EQ(Daily().data.NextPrizeAt, T0 + 64800);
}

// A prize falls due 18 h after the last collection and the streak lapses 18 h after that, at 36 h.
// The fourth step collects at 10 + 10 = 20 h and goes on to position 3; the fifth comes at 40 h,
// past the limit, so it pays day one again and leaves the position at 1.
TEST_F(DailyPrizes, OnePrizeEvery18HoursAndTheStreakLapsesAfterAnother18) {
    Start();
    Daily().GetPrizeIfReady();  // day 1 at T0
    struct Step {
        const char* what;
        int64_t after;  // seconds since the previous step
        bool paid;
        int coins, gems, position;
    } steps[] = {
        {"17 h later: nothing", 17 * H, false, 0, 0, 1},
        {"exactly 18 h after the collection: the prize, though the popup does not offer it yet", 1 * H, true,
         0, 1, 2},
        {"10 h later: nothing", 10 * H, false, 0, 0, 2},
        {"20 h after the collection", 10 * H, true, 200, 0, 3},
        {"a skipped day: 40 h later the streak starts again", 40 * H, true, 100, 0, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        clock->Advance(s.after);
        const int coins = Coins(), gems = Gems();
        // Picks out the second step, the only one that advances by one hour. At exactly 18 h
        // IsPrizeReady still says no while GetPrizeIfReady already pays, so the two differ on the
        // boundary second.
        if (s.after == 1 * H) {
            EXPECT_FALSE(Daily().IsPrizeReady());
        }
        auto prize = Daily().GetPrizeIfReady();
        EXPECT_EQ(prize != nullptr, s.paid);
        EXPECT_EQ(Coins() - coins, s.coins);
        EXPECT_EQ(Gems() - gems, s.gems);
        EXPECT_EQ(Daily().data.PrizesTakenConsecutively, s.position);
    }
}

TEST_F(DailyPrizes, TheSeventhStepQueuesTheSapphireChestAndTheCycleStartsAgain) {
    ChestsContainer::ForgetInstance();
    Start();
    const int coins = Coins(), gems = Gems();
    for (int day = 1; day <= 6; ++day) {
        ASSERT_NE(Daily().GetPrizeIfReady(), nullptr) << day;
        // 19 h is past the 18 h wait and short of the 36 h lapse, so the streak goes on. The
        // advance after day six makes the seventh prize due below.
        clock->Advance(19 * H);
    }
    EXPECT_EQ(Coins() - coins, 600);
    EXPECT_EQ(Gems() - gems, 8);
    // The prize ID counts from zero, so 6 is the seventh and last prize.
    EXPECT_EQ(Daily().GetCurrentPrizeID(), 6);
    auto prize = Daily().GetPrizeIfReady();
    auto* chest = dynamic_cast<Chest*>(prize.get());
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->chestType, ChestType::Sapphire);
    EXPECT_EQ(Daily().data.PrizesTakenConsecutively, 0);
    ASSERT_EQ(Chests().data.GetChestsCount(), 1);
    // The chest handed back and the one in the queue must carry the same ID.
    EXPECT_EQ(Chests().data.Queue()[0].ID, chest->saveable.ID);
    clock->Advance(19 * H);
    const int before = Coins();
    Daily().GetPrizeIfReady();
    EXPECT_EQ(Coins() - before, 100);
}

// The record is due since ten seconds ago, well inside the lapse limit, so position 6 still
// stands. Three chests fill the queue; the seventh collection adds none, yet the position wraps to
// 0.
TEST_F(DailyPrizes, AFullChestQueueLosesTheSeventhPrizeButTheStreakGoesOn) {
    WriteText(File("/dpr.jpeg"), "{\"NextPrizeAt\":" + std::to_string(T0 - 10) +
                                     ",\"TimeSpan\":64800,\"PrizesTakenConsecutively\":6,\"MaxDays\":7}");
    Start();
    for (int i = 0; i < 3; ++i) Chests().AddChest(*wooden);
    Daily().GetPrizeIfReady();
    EXPECT_EQ(Chests().data.GetChestsCount(), 3);
    EXPECT_EQ(Daily().data.PrizesTakenConsecutively, 0);
}

// With MaxDays 3 the four collections pay 100 coins, 1 gem, 200 coins and then 100 coins again, as
// the fourth starts a new cycle.
TEST_F(DailyPrizes, ACycleOfThreeDaysFromTheFile) {
    WriteText(File("/dpr.jpeg"),
              R"({"NextPrizeAt":0,"TimeSpan":64800,"PrizesTakenConsecutively":0,"MaxDays":3})");
    Start();
    const int coins = Coins(), gems = Gems();
    for (int i = 0; i < 4; ++i) {
        Daily().GetPrizeIfReady();
        clock->Advance(19 * H);
    }
    EXPECT_EQ(Coins() - coins, 100 + 200 + 100);
    EXPECT_EQ(Gems() - gems, 1);
}

// Values that are well formed but too large are pulled back without an error being logged. INT_MAX
// becomes one full wait from now and keeps its position; a cycle of 12 is cut to 7, and position
// 9, outside it, returns to 0.
TEST_F(DailyPrizes, TimeThatNoClockGaveIsBroughtBackIntoRange) {
    struct Case {
        const char* what;
        std::string file;
        int nextPrizeAt;
        int position;
    } cases[] = {
        {"INT_MAX", R"({"NextPrizeAt":2147483647,"TimeSpan":64800,"PrizesTakenConsecutively":2,"MaxDays":7})",
         int(T0 + 64800), 2},
        {"a cycle longer than the prizes",
         R"({"NextPrizeAt":0,"TimeSpan":64800,"PrizesTakenConsecutively":9,"MaxDays":12})", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(File("/dpr.jpeg"), c.file);
        engine::LogCapture log;
        Start();
        EXPECT_TRUE(log.Contains("is out of range"));
        EXPECT_EQ(Daily().data.NextPrizeAt, c.nextPrizeAt);
        EXPECT_EQ(Daily().data.PrizesTakenConsecutively, c.position);
        EXPECT_EQ(Daily().data.TimeSpan, 64800);
        EXPECT_EQ(Daily().data.MaxDays, 7);
        EXPECT_EQ(log.Errors(), 0u);
        EXPECT_LE(Daily().GetCurrentPrizeID(), 6);
        Quit();
    }
}

// Zero or negative lengths and positions are replaced one by one, while the possible NextPrizeAt
// of 5 stays. The damaged text must survive unchanged in the .corrupt copy.
TEST_F(DailyPrizes, FieldsNoRuleCanProduceTakeTheirDefaultsAndTheFileIsKeptAside) {
    const std::string damaged = R"({"NextPrizeAt":5,"TimeSpan":0,"PrizesTakenConsecutively":-3,"MaxDays":0})";
    WriteText(File("/dpr.jpeg"), damaged);
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(File("/dpr.jpeg")));
    EXPECT_EQ(ReadText(File("/dpr.jpeg.corrupt")), damaged);
    EXPECT_EQ(Daily().data.NextPrizeAt, 5);
    EXPECT_EQ(Daily().data.TimeSpan, 64800);
    EXPECT_EQ(Daily().data.PrizesTakenConsecutively, 0);
    EXPECT_EQ(Daily().data.MaxDays, 7);
}

// After the first prize the due time is T0 + 18 h, which a clock set back a year would reach only
// after a year and 18 h. The restart shortens that wait to 18 h from the new time; the extra
// second is there because IsPrizeReady is false on the exact boundary.
TEST_F(DailyPrizes, AClockSetBackAYearWaitsNoMoreThan18Hours) {
    Start();
    Daily().GetPrizeIfReady();
    RestartAfter(-365 * 24 * H);
    EXPECT_FALSE(Daily().IsPrizeReady());
    clock->Advance(18 * H + 1);
    EXPECT_TRUE(Daily().IsPrizeReady());
    EXPECT_NE(Daily().GetPrizeIfReady(), nullptr);
    // And a clock moved forward by a year pays one prize, not one per 18 hours.
    clock->Advance(365 * 24 * H);
    EXPECT_NE(Daily().GetPrizeIfReady(), nullptr);
    EXPECT_EQ(Daily().GetPrizeIfReady(), nullptr);
}

}  // namespace
}  // namespace game
