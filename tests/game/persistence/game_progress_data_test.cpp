/*
 * Checks the player's progress record: its starting values, payments, level-ups and list of
 * minigames. The plain tests work on objects in memory and use Announced to collect the events
 * they raise, while the Progress tests also look at the saved file. Minigame entries come from the
 * GameInit hook, which a test sets before it asks for a missing entry.
 */
#include "game/persistence/game_progress_data.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/temp_data_folder.h"

namespace game {
namespace {

using Progress = testing::TempDataFolder;

/// Records every announcement of the progress record.
struct Announced {
    // The handlers capture this object's address, so it must stay in place and outlive any
    // progress change made while they are installed.
    Announced() {
        ProgressEvents::OnCoinsCollected = [this](int a) { coinsIn.push_back(a); };
        ProgressEvents::OnCoinsSpent = [this](int a) { coinsOut.push_back(a); };
        ProgressEvents::OnGemsCollected = [this](int a) { gemsIn.push_back(a); };
        ProgressEvents::OnGemsSpent = [this](int a) { gemsOut.push_back(a); };
        ProgressEvents::OnExpCollected = [this](int a) { exp.push_back(a); };
    }
    // Removes the handlers before the vectors they write to are gone.
    ~Announced() { ProgressEvents::Clear(); }
    std::vector<int> coinsIn, coinsOut, gemsIn, gemsOut, exp;
};

TEST(GameProgressData, AFreshRecord) {
    GameProgressData p;
    EXPECT_EQ(p.GetCoins(), 1900);
    EXPECT_EQ(p.GetGems(), 75);
    EXPECT_EQ(p.levelData.Level, 1);
    EXPECT_EQ(p.levelData.CurrentExp, 0);
    EXPECT_EQ(p.levelData.NextLevelExp, 200);
    ASSERT_EQ(p.Games.size(), 1u);
    EXPECT_EQ(p.Games[0].GameName, "Tanks");
    EXPECT_EQ(p.Games[0].gameType, GameType::Tanks);
    EXPECT_EQ(p.Games[0].CurrentLevel, 1);
    EXPECT_EQ(p.Games[0].MapName, "adaa");
    // A bare LevelData starts at zero; level 1 and the threshold of 200 come from the progress
    // record.
    LevelData alone;
    EXPECT_EQ(alone.Level, 0);
    EXPECT_EQ(alone.NextLevelExp, 0);
}

// A payment is refused when it is zero, negative or above the balance, as with 1901 out of 1900,
// and a refusal announces nothing. Spending the exact balance is allowed.
TEST(GameProgressData, CoinsAndGemsNeverGoBelowZeroThroughPayments) {
    Announced events;
    GameProgressData p;
    EXPECT_FALSE(p.ReduceCoins(0));
    EXPECT_FALSE(p.ReduceCoins(1901));
    EXPECT_FALSE(p.ReduceGems(-5));
    EXPECT_FALSE(p.ReduceGems(76));
    EXPECT_TRUE(events.coinsOut.empty());
    EXPECT_TRUE(p.ReduceCoins(1900));
    EXPECT_EQ(p.GetCoins(), 0);
    EXPECT_TRUE(p.ReduceGems(75));
    EXPECT_EQ(p.GetGems(), 0);
    EXPECT_EQ(events.coinsOut, std::vector<int>{1900});
    EXPECT_EQ(events.gemsOut, std::vector<int>{75});

    // Gems and coins differ here: AddGems ignores zero and negative amounts, while AddCoins
    // applies and announces both.
    p.AddGems(0);
    p.AddGems(-3);
    EXPECT_EQ(p.GetGems(), 0);
    EXPECT_TRUE(events.gemsIn.empty());
    p.AddCoins(0);
    p.AddCoins(-4);  // no caller passes one, but it is taken
    EXPECT_EQ(p.GetCoins(), -4);
    EXPECT_EQ(events.coinsIn, (std::vector<int>{0, -4}));
}

// Reaching the threshold exactly is enough to level up, and what is left counts towards the next
// level. With 150 + 300 = 450 against 200, level 2 starts with 250, which is below 264, so it
// stops there. A gain of 474 leaves 274 and then 10, passing two levels, and each remainder is
// announced after the gain itself.
TEST(GameProgressData, ExperienceRaisesLevelsAndAnnouncesTheOverflowAgain) {
    struct Case {
        int current, gain;
        int level, exp, next;
        std::vector<int> announced;
    } cases[] = {
        {150, 300, 2, 250, 264, {300, 250}},
        {0, 200, 2, 0, 264, {200, 0}},
        {0, 199, 1, 199, 200, {199}},
        {0, 200 + 264 + 10, 3, 10, 337, {474, 274, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " + " << c.gain);
        Announced events;
        LevelData level{1, c.current, 200};
        level.AddExp(c.gain);
        EXPECT_EQ(level.Level, c.level);
        EXPECT_EQ(level.CurrentExp, c.exp);
        EXPECT_EQ(level.NextLevelExp, c.next);
        EXPECT_EQ(events.exp, c.announced);
    }
}

TEST(GameProgressData, ThresholdsGrowByFifteenAndAHalfPercentPlus33) {
    const int expected[] = {200, 264, 337, 422, 520, 633, 764, 915, 1089, 1290, 1522, 1790, 2100};
    LevelData level{1, 0, 200};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(level.NextLevelExp, expected[i]) << "leaving level " << i + 1;
        level.AddExp(level.NextLevelExp);
    }
    EXPECT_EQ(level.Level, 14);
    // A huge gain ends: the threshold stops at the largest int instead of overflowing.
    level.AddExp(INT_MAX - level.CurrentExp);
    // A threshold that had wrapped around would be negative.
    EXPECT_GT(level.NextLevelExp, 0);
    // Topping up by the exact difference keeps the sum within int. At 15.5% growth, fewer than 100
    // levels lead from 2100 to the int limit, so 200 are ample.
    for (int i = 0; i < 200; ++i) level.AddExp(level.NextLevelExp - level.CurrentExp);
    EXPECT_EQ(level.NextLevelExp, INT_MAX);
}

TEST_F(Progress, LoadWithoutAFileSavesTheDefault) {
    GameProgressData p = GameProgressData::Load();
    EXPECT_EQ(p.GetCoins(), 1900);
    EXPECT_TRUE(engine::Files::FileExists(File("/gprgs.png")));
}

TEST_F(Progress, AMinigameEntryIsAddedOnceFromTheCatalogue) {
    int asked = 0;
    // An empty optional means that the catalogue has no such game; the lookup then returns null
    // and adds no entry.
    GameProgressData::GameInit = [&](GameType type) -> std::optional<MiniGame> {
        ++asked;
        if (type == GameType::Ships) return MiniGame{"Ships", GameType::Ships, 1, "Archipelago"};
        return std::nullopt;
    };
    SynchronizersBase* holder = Start();
    GameProgressData& record = holder->shopDataSynchronizer->gameProgressData;
    EXPECT_EQ(record.GetGameIndexBy(GameType::Ships), 1);  // no entry: the entry count

    MiniGame* ships = record.GetGameDataBy(GameType::Ships);
    ASSERT_NE(ships, nullptr);
    EXPECT_EQ(ships->MapName, "Archipelago");
    EXPECT_EQ(ships->CurrentLevel, 1);
    EXPECT_EQ(record.Games.size(), 2u);
    // The index is 1 both before and after, but now it names a real entry instead of the end of
    // the list.
    EXPECT_EQ(record.GetGameIndexBy(GameType::Ships), 1);
    // The lookup itself saved the new entry; the test never calls Save.
    EXPECT_NE(testing::ReadText(File("/gprgs.png"))
                  .find(R"({"GameName":"Ships","gameType":1,"CurrentLevel":1,)"
                        R"("MapName":"Archipelago"})"),
              std::string::npos);

    // The returned pointer points into the Games vector, so adding another entry can invalidate
    // it.
    EXPECT_EQ(record.GetGameDataBy(GameType::Ships), &record.Games[1]);
    EXPECT_EQ(record.Games.size(), 2u);
    // Checked before the Planes lookup, which may ask the catalogue again.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(record.GetGameDataBy(GameType::Planes), nullptr);
    EXPECT_EQ(record.Games.size(), 2u);
    EXPECT_EQ(record.GetGameDataBy(GameType::Tanks)->MapName, "adaa");
}

TEST(GameProgressData, WithoutACatalogueNoEntryIsMade) {
    GameProgressData p;
    GameProgressData::GameInit = nullptr;
    EXPECT_EQ(p.GetGameDataBy(GameType::Soldiers), nullptr);
    EXPECT_EQ(p.Games.size(), 1u);
}

}  // namespace
}  // namespace game
