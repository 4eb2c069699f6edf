/*
 * Checks the time source, the ticking clock object and the collection of due rewards, which
 * answers with a JSON report. The device clock decides what is due after a restart, while frames
 * of game time drive the countdown in a running scene. Collecting needs a started set of records
 * and answers with an error once they are gone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/files/file_journal.h"
#include "game/persistence/due_rewards.h"
#include "game/persistence/global_clock.h"
#include "game/persistence/reward_fixture.h"
#include "game/persistence/u_date_time.h"

namespace game {
namespace {

using ClockAndCollect = testing::RewardFolder;

TEST_F(ClockAndCollect, NowIsTheInjectableClockInWholeSecondsHeldIn32Bits) {
    EXPECT_EQ(UDateTime::Now(), int(T0));
    EXPECT_EQ(UDateTime::ConvertToUnixTimestamp(UDateTime::LocalNow()), double(T0))
        << "a local date back to UTC";
    // 2^40 does not fit in 32 bits. A wrapped value could land on any date, so both directions
    // stop at the limits of int.
    clock->Set(int64_t(1) << 40);
    EXPECT_EQ(UDateTime::Now(), std::numeric_limits<int>::max()) << "clamped, not wrapped";
    clock->Set(-(int64_t(1) << 40));
    EXPECT_EQ(UDateTime::Now(), std::numeric_limits<int>::min());
}

TEST_F(ClockAndCollect, OnlyTheFirstClockTicks) {
    Start();
    Chests().AddChest(*wooden);
    auto* first = world->CreateObject("Clock")->AddComponent<GlobalClock>();
    world->CreateObject("Clock 2")->AddComponent<GlobalClock>();
    EXPECT_EQ(GlobalClock::Instance, first);
    world->RunFrames(51);
    // 51 frames are 1.02 s, one tick. Had the second clock ticked as well, 998 would be left.
    EXPECT_EQ(Chests().GetTimeLeft(), 999);
    world->Destroy(first->gameObject());
    world->RunFrames(1);
    // The second clock does not take over when the first one goes.
    EXPECT_EQ(GlobalClock::Instance, nullptr);
}

TEST_F(ClockAndCollect, CollectingPaysTheDailyPrizeOnceAndOpensAReadyChest) {
    Start();
    auto first = nlohmann::json::parse(DueRewards::Collect());
    EXPECT_EQ(first["dailyPrize"]["collected"], true);
    EXPECT_EQ(first["dailyPrize"]["prize"]["coins"], 100);
    EXPECT_TRUE(first["chestOpened"].is_null());
    EXPECT_EQ(nlohmann::json::parse(DueRewards::Collect())["dailyPrize"]["collected"], false);

    Chests().AddChest(*wooden);
    // 1000 s finish the Wooden chest but are too short for another daily prize, so this report
    // shows the chest alone.
    RestartAfter(1000);
    auto later = nlohmann::json::parse(DueRewards::Collect());
    EXPECT_EQ(later["dailyPrize"]["collected"], false);
    EXPECT_EQ(later["chestOpened"], "Wooden");
    EXPECT_FALSE(later["loot"].empty());
    EXPECT_TRUE(later["chests"].empty());
    Quit();
    EXPECT_EQ(nlohmann::json::parse(DueRewards::Collect())["error"], "no saved records");
}

TEST_F(ClockAndCollect, ACollectionWhoseCommitFailedIsNotReportedCollected) {
    Start();
    const std::string before = testing::ReadText(File("/dpr.jpeg"));
    // Installed after Start, so only the collection meets the full disk. Just writes to the
    // journal fail; an empty FileFault lets the other steps through. The prize touches both the
    // daily record and the coins, so its commit goes through that journal.
    engine::ScopedFileFault full([](engine::FileStep step, const std::string& path) {
        return step == engine::FileStep::Write && path.ends_with(engine::FileJournal::kFileName)
                   ? engine::FileFault{ENOSPC}
                   : engine::FileFault{};
    });
    auto report = nlohmann::json::parse(DueRewards::Collect());
    EXPECT_EQ(report["dailyPrize"]["collected"], false);
    EXPECT_EQ(testing::ReadText(File("/dpr.jpeg")), before) << "nothing of the change reached the disk";
}

}  // namespace
}  // namespace game
