/*
 * Drives the chest queue and its countdown through saved record files, with a device clock the
 * tests move by hand. Time reaches the timer in two ways: a restart takes off what the clock
 * gained since the saved lastSaved stamp, and a running GlobalClock takes off seconds of game
 * time. Only one chest counts down at a time, and opening it starts the next. Several tests read
 * the file as well as the live object, since the next start sees only the file. The expected
 * numbers rest on Wooden taking 1000 s and Lazurite 3600 s.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "game/persistence/chest_loot_setup.h"
#include "game/persistence/chest_opening.h"
#include "game/persistence/global_clock.h"
#include "game/persistence/prize_resource.h"
#include "game/persistence/reward_fixture.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/units/unit.h"

namespace game {
namespace {

using testing::ReadText;
using testing::WriteText;
using ChestQueue = testing::RewardFolder;

TEST_F(ChestQueue, ANewRecordIsAnEmptyQueueOfThreeSlotsWrittenInFieldOrder) {
    Start();
    EXPECT_EQ(Chests().data.GetChestsCount(), 0);
    EXPECT_EQ(Chests().data.GetSlots(), 3);
    EXPECT_EQ(Chests().GetTimeLeft(), 0);
    // The whole text is compared, so a change of key order, indentation or spacing fails here as
    // surely as a wrong value.
    EXPECT_EQ(ReadText(File("/snd.png")),
              "{\n    \"AllChests\": [],\n    \"Slots\": 3,\n    \"timeLeft\": 0,\n"
              "    \"lastSaved\": 1800000000\n}");
}

TEST_F(ChestQueue, TheQueueAndTimerComeBackAfterARestart) {
    Start();
    ASSERT_TRUE(Chests().AddChest(*lazurite));
    ASSERT_TRUE(Chests().AddChest(*wooden));
    // Only the IDs are stored, in queue order; the rest of a chest comes from its definition at
    // load.
    EXPECT_EQ(
        ReadText(File("/snd.png")),
        "{\n    \"AllChests\": [\n        {\n            \"ID\": 2\n        },\n        {\n            "
        "\"ID\": 1\n"
        "        }\n    ],\n    \"Slots\": 3,\n    \"timeLeft\": 3600,\n    \"lastSaved\": 1800000000\n}");
    RestartAfter(0);
    ASSERT_EQ(Chests().data.GetChests().size(), 2u);
    // Pointer equality: the saved ID 2 is resolved to the fixture's own definition object, not to
    // a copy of it.
    EXPECT_EQ(Chests().data.GetChests()[0], lazurite);
    EXPECT_EQ(Chests().GetTimeLeft(), 3600);
}

TEST_F(ChestQueue, OnlyTheFirstChestStartsItsTimerAndAFullQueueRefuses) {
    Start();
    EXPECT_TRUE(Chests().AddChest(*lazurite));
    EXPECT_EQ(Chests().GetTimeLeft(), 3600);
    EXPECT_TRUE(Chests().AddChest(*wooden));
    EXPECT_TRUE(Chests().AddChest(*sapphire));
    // Still Lazurite's 3600 s: chests joining behind a running one neither restart its timer nor
    // add to it.
    EXPECT_EQ(Chests().GetTimeLeft(), 3600);
    EXPECT_FALSE(Chests().HasSpaceForChest());
    const std::string before = ReadText(File("/snd.png"));
    EXPECT_FALSE(Chests().AddChest(*wooden));
    // A refused chest must leave the file byte for byte as it was, its save stamp included.
    EXPECT_EQ(ReadText(File("/snd.png")), before);
    // A chest won as a prize into a full queue is lost, and nothing else changes.
    wooden->CountAsPrize();
    EXPECT_EQ(Chests().data.GetChestsCount(), 3);
}

// Each row saves 1000 s left at T0 and restarts with the clock moved by `away`. 400 s later leaves
// 600, and 2000 s later stops at 0 instead of going to -1000. A small step back takes nothing off,
// while a step back of a year gives the full 3600 again.
TEST_F(ChestQueue, TheTimerCatchesUpOnTheTimeTheGameWasClosed) {
    struct Case {
        const char* what;
        int64_t away;
        int left;
    } cases[] = {
        {"400 s later", 400, 600},
        {"2000 s later", 2000, 0},
        {"clock set back 100 s: waited out", -100, 1000},
        {"clock set back a year: a corrected clock, the chest starts over", -365LL * 86400, 3600},
        {"clock forward a year", 365LL * 86400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row's restart left the clock moved, so it goes back to T0 before this row's
        // chest is stamped.
        clock->Set(T0);
        Quit();
        std::filesystem::remove(File("/snd.png"));
        Start();
        Chests().AddChest(*lazurite);
        // Below the chest's full 3600 s on purpose: a timer that was kept (1000) can then be told
        // from one that started over (3600).
        Chests().GetData().SetTimeLeft(1000);
        Chests().SaveData();
        RestartAfter(c.away);
        EXPECT_EQ(Chests().GetTimeLeft(), c.left);
    }
}

// A stamp far in the future restarts the chest at 3600 s. A stamp before 1970 keeps the saved 500
// s: counting the time since then as time away would have finished the chest at once. Either way
// the stamp is rewritten to the current time.
TEST_F(ChestQueue, ASavedTimeOutOfRangeIsBroughtBackWithALogLine) {
    struct Case {
        const char* what;
        int lastSaved;
        int left;
    } cases[] = {
        {"INT_MAX", std::numeric_limits<int>::max(), 3600},
        {"INT_MIN", std::numeric_limits<int>::min(), 500},
        {"before 1970", -5, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(File("/snd.png"),
                  std::string("{\"AllChests\":[{\"ID\":2}],\"Slots\":3,\"timeLeft\":500,\"lastSaved\":") +
                      std::to_string(c.lastSaved) + "}");
        engine::LogCapture log;
        Start();
        EXPECT_EQ(Chests().GetTimeLeft(), c.left);
        EXPECT_TRUE(log.Contains("ChestsSynchronizer: the saved time"));
        EXPECT_EQ(Chests().data.lastSaved, int(T0));
        Quit();
    }
}

TEST_F(ChestQueue, TheGlobalClockCountsTheFirstChestDownOnceASecondOfGameTime) {
    Start();
    Chests().AddChest(*wooden);
    world->CreateObject("Clock")->AddComponent<GlobalClock>();
    clock->Advance(3);      // the device clock runs beside game time
    // One frame more than the 150 that make exactly 3 s, so the third tick does not hang on
    // rounding at the boundary. Wooden's 1000 s become 997.
    world->RunFrames(151);  // 3.02 s of game time at 0.02 s a frame
    EXPECT_EQ(Chests().GetTimeLeft(), 997);
    EXPECT_NE(ReadText(File("/snd.png")).find("\"timeLeft\": 997"), std::string::npos);
    // Each tick stamps the save time, so a restart right away loses nothing more.
    RestartAfter(0);
    EXPECT_EQ(Chests().GetTimeLeft(), 997);
}

TEST_F(ChestQueue, OpeningTakesTheReadyChestAndStartsTheNextOnesFullTime) {
    Start();
    Chests().AddChest(*wooden);
    Chests().AddChest(*lazurite);
    // A refused opening returns null and leaves both chests queued.
    EXPECT_EQ(Chests().OpenChestAndStartOpeningNext(), nullptr) << "the timer still runs";
    EXPECT_EQ(Chests().data.GetChestsCount(), 2);
    RestartAfter(1000);
    EXPECT_EQ(Chests().GetTimeLeft(), 0);
    std::shared_ptr<Chest> first = Chests().OpenChestAndStartOpeningNext();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->saveable.ID, 1);
    EXPECT_NE(first, wooden) << "a copy of the definition";
    // The opened chest has left the queue, and Lazurite begins with its full 3600 s, whatever time
    // passed while it waited.
    EXPECT_EQ(Chests().GetTimeLeft(), 3600);
    Chests().DropTimeLeft();
    ASSERT_NE(Chests().OpenChestAndStartOpeningNext(), nullptr);
    EXPECT_EQ(Chests().data.GetChestsCount(), 0);
    EXPECT_EQ(Chests().GetTimeLeft(), 0);
    EXPECT_EQ(Chests().OpenChestAndStartOpeningNext(), nullptr) << "an empty queue gives nothing";
}

// The unknown ID 9 stands at the head with no time left. GetChests gives just the two chests that
// have definitions, while the raw queue still holds the 9. Opening takes ID 1 from behind it,
// which leaves 9 and 2 queued.
TEST_F(ChestQueue, AQueuedIdWithNoDefinitionKeepsItsPlaceAndDoesNotBlockTheQueue) {
    WriteText(File("/snd.png"),
              R"({"AllChests":[{"ID":9},{"ID":1},{"ID":2}],"Slots":3,"timeLeft":0,"lastSaved":0})");
    Start();
    EXPECT_EQ(Chests().data.GetChests().size(), 2u);
    std::shared_ptr<Chest> opened = Chests().OpenChestAndStartOpeningNext();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->saveable.ID, 1) << "the queue goes on past the unknown chest";
    EXPECT_EQ(Chests().GetTimeLeft(), 3600) << "the next known chest starts";
    ASSERT_EQ(Chests().data.GetChestsCount(), 2);
    EXPECT_EQ(Chests().data.Queue()[0].ID, 9) << "kept for when its definition is back";
    EXPECT_NE(ReadText(File("/snd.png")).find("\"ID\": 9"), std::string::npos);
}

TEST_F(ChestQueue, OpeningCreditsEveryPrizeAndCountsTheChest) {
    Start();
    int opened = 0;
    // Hooked up before the refused opening below, so the final count of 1 also shows that a chest
    // still counting down reports nothing.
    ProgressEvents::OnChestOpened = [&] { ++opened; };
    Chests().AddChest(*sapphire);
    EXPECT_EQ(ChestOpening::OpenReadyChest().chest, nullptr);
    Chests().DropTimeLeft();
    auto alpha = SynchronizersBase::Instance->unitSynchronizer->GetUnit("Alpha");
    // The balances are taken before the opening; the loot is then summed by type and must match
    // the difference exactly.
    const int cards = alpha->CardsAmount, coins = Coins(), gems = Gems();
    // A fixed seed makes the loot the same on each run.
    engine::Random::InitState(11);
    ChestOpening::Result result = ChestOpening::OpenReadyChest();
    ASSERT_NE(result.chest, nullptr);
    EXPECT_EQ(opened, 1);
    int gotCards = 0, gotCoins = 0, gotGems = 0;
    for (auto& prize : result.loot) {
        if (dynamic_cast<Unit*>(prize.get())) ++gotCards;
        if (auto* c = dynamic_cast<PrizeCoins*>(prize.get())) gotCoins += c->Amount;
        if (auto* g = dynamic_cast<PrizeGems*>(prize.get())) gotGems += g->Amount;
    }
    EXPECT_GE(gotCards, 3);
    EXPECT_EQ(Coins(), coins + gotCoins);
    EXPECT_EQ(Gems(), gems + gotGems);
    EXPECT_GT(alpha->CardsAmount, cards) << "the common card is the collection's own";
}

TEST_F(ChestQueue, PrizeResourcesByType) {
    Start();
    auto gems = PrizeResource::GetResourceByType(PrizeType::Gems, 5);
    ASSERT_NE(dynamic_cast<PrizeGems*>(gems.get()), nullptr);
    EXPECT_EQ(gems->GetAmount(), 5);
    const int before = Gems();
    gems->CountAsPrize();
    EXPECT_EQ(Gems(), before + 5);
    // There is no space after the colon here: this record is written compactly, unlike the
    // indented snd.png.
    EXPECT_NE(ReadText(File("/gprgs.png")).find("\"Gems\":" + std::to_string(before + 5)), std::string::npos);
    // A value outside the known prize types yields null rather than a prize of some default kind.
    EXPECT_EQ(PrizeResource::GetResourceByType(PrizeType(7), 5), nullptr);
}

}  // namespace
}  // namespace game
