// A battle's pay: the rates of each outcome, the one formula, and its commit, which writes each
// record it changes once and as one change.

#include "game/battle/battle_pay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/files/file_journal.h"
#include "engine/files/files.h"
#include "game/battle/battle_mode.h"
#include "game/battle/battle_results.h"
#include "game/battle/game_info.h"
#include "game/persistence/achievement_system.h"
#include "game/persistence/record_file.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/temp_data_folder.h"

namespace game {
namespace {

// Runs the result screen against records in a temporary data folder. GameInfo is static, so it is
// reset on both sides of each test, after the folder is set up and before it is taken down.
class BattleResultPay : public testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        GameInfo::ResetToDefaults();
    }
    void TearDown() override {
        GameInfo::ResetToDefaults();
        TempDataFolder::TearDown();
    }
    /// A won one-player campaign battle of 120 s with 4 kills, counted by the result screen.
    void WinABattle() {
        engine::Random::InitState(7);  // the campaign's next map is drawn at random
        GameInfo::SetGameType(GameType::Tanks);
        GameInfo::SetGameMode(GameMode::Battle);
        GameInfo::gameModeClass = std::make_shared<BattleMode>();
        GameInfo::SetPlayerMode(PlayerMode::Single);
        // Team 1 is blue, the single player's side, so this makes the battle a win.
        GameInfo::battleStats.TeamWinner = 1;
        GameInfo::battleStats.TimePlayed = 120;
        GameInfo::battleStats.VehiclesDestroyed = 4;
        // No frame is run: the counting, the pay and the writing of the records all have to be
        // finished when CountResults returns.
        world->CreateObject("Results")->AddComponent<BattleStatsCounter>()->CountResults();
    }
    /// The progress record on disk.
    GameProgressData OnDisk() {
        // Reads the file again instead of asking the running game, so a change that stayed in
        // memory would not pass.
        GameProgressData back;
        EXPECT_EQ(LoadRecordFile(File("/gprgs.png"), back), RecordLoad::Loaded);
        return back;
    }
    static std::string Key(const GameProgressData& d) { return CompactJson(d); }
};

TEST_F(BattleResultPay, IsOneWriteOfTheProgressRecord) {
    Start();
    int writes = 0;
    // The hook sees each file step and returns an empty fault, which lets the step go ahead, so it
    // only counts. It is installed after Start, which keeps the writes made while starting out of
    // the count.
    engine::ScopedFileFault count([&](engine::FileStep step, const std::string& path) {
        if (step == engine::FileStep::Write && path == File("/gprgs.png")) ++writes;
        return engine::FileFault{};
    });
    GameProgressData before = OnDisk();
    WinABattle();
    EXPECT_EQ(writes, 1);
    GameProgressData after = OnDisk();
    EXPECT_GT(after.GetCoins(), before.GetCoins());
    EXPECT_GT(after.levelData.CurrentExp + after.levelData.Level,
              before.levelData.CurrentExp + before.levelData.Level);
    // The win moves the campaign on by exactly one level.
    EXPECT_EQ(after.Games[0].CurrentLevel, before.Games[0].CurrentLevel + 1);
}

TEST_F(BattleResultPay, WritesEachRecordItChangesOnce) {
    Start();
    // Must exist before the battle is counted, or nothing would record the win as an achievement.
    // It is also added before the counting hook, so its own start is not counted.
    world->CreateObject("Achievements")->AddComponent<AchievementSystem>();
    ASSERT_NE(AchievementSystem::Instance, nullptr);
    std::map<std::string, int> writes;
    engine::ScopedFileFault count([&](engine::FileStep step, const std::string& path) {
        // A path not seen before starts at 0, so a record that was never written fails the check
        // for 1 just as one written twice does.
        if (step == engine::FileStep::Write) ++writes[path];
        return engine::FileFault{};
    });
    const std::string achievementsBefore = testing::ReadText(File("/acvnt.txt"));
    WinABattle();
    for (const char* record : {"/gprgs.png", "/stts.jpg", "/acvnt.txt"})
        EXPECT_EQ(writes[File(record)], 1) << record;
    // Counting writes is not enough, as a file could be rewritten unchanged; its text has to
    // differ too.
    EXPECT_NE(testing::ReadText(File("/acvnt.txt")), achievementsBefore) << "the win and the pay count";
}

TEST_F(BattleResultPay, IsOneCommitOfEveryRecordItChanges) {
    Start();
    world->CreateObject("Achievements")->AddComponent<AchievementSystem>();
    int journals = 0, flushes = 0;
    engine::ScopedFileFault count([&](engine::FileStep step, const std::string& path) {
        if (step == engine::FileStep::Open) ++journals;
        if (step == engine::FileStep::Sync) ++flushes;
        // Steps other than Open pass at once. An Open must be on the journal, so a record opened
        // on its own, outside the commit, fails here and prints its path.
        EXPECT_TRUE(step != engine::FileStep::Open || path.ends_with(engine::FileJournal::kFileName)) << path;
        return engine::FileFault{};
    });
    WinABattle();
    EXPECT_EQ(journals, 1);
    EXPECT_EQ(flushes, 2) << "the journal's, then every replaced file's at once";
    EXPECT_TRUE(BattleStatsCounter::LastPayout.paid);
}

// The sum in brackets is scaled by the outcome's factor and cut to a whole number before the
// earlier earnings and a fixed 1 coin or 3 experience are added. For a single victory, 1.3 * 78 =
// 101.4 becomes 101, giving 10 + 101 + 1 = 112 coins; experience is 20 + 117 + 3 = 140. The 18 is
// the same in each outcome, while the second term and the factors change.
TEST(BattlePayRates, EachOutcomePaysByTheOneFormula) {
    struct Case {
        const char* name;
        PlayerMode mode;
        bool blueWon;
        int coins, exp;
    };
    // 120 s and 4 kills on top of 10 coins and 20 experience already earned.
    const Case cases[] = {
        {"single victory", PlayerMode::Single, true, 10 + int(1.3f * (18.0f + 60.0f)) + 1,
         20 + int(1.5f * (18.0f + 60.0f)) + 3},
        {"single defeat", PlayerMode::Single, false, 10 + int(0.8f * (18.0f + 32.0f)) + 1,
         20 + int(0.9f * (18.0f + 32.0f)) + 3},
        {"dual victory", PlayerMode::Dual, true, 10 + int(0.9f * (18.0f + 32.0f)) + 1,
         20 + int(0.9f * (18.0f + 32.0f)) + 3},
        {"dual defeat", PlayerMode::Dual, false, 10 + int(0.5f * (18.0f + 20.0f)) + 1,
         20 + int(0.5f * (18.0f + 20.0f)) + 3},
        {"watched", PlayerMode::MultiLocal, true, 10 + int(18.0f + 40.0f) + 1, 20 + int(18.0f + 40.0f) + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compute gets the earnings so far and returns the new totals, so Coins already includes
        // the 10 put in here.
        BattleStats earned;
        earned.Coins = 10;
        earned.Exp = 20;
        earned.TimePlayed = 120;
        earned.VehiclesDestroyed = 4;
        BattleStats pay = game::BattlePay::For(c.mode, c.blueWon).Compute(earned);
        EXPECT_EQ(pay.Coins, c.coins);
        EXPECT_EQ(pay.Exp, c.exp);
        EXPECT_EQ(pay.Gems, 0);
    }
}

// The bonus adds 20 coins to the 10 earned. A boss battle then adds a share of the new total, cut
// to a whole number: 30 * 1.15 = 34.5 gives 34 and so 64 coins, and 36 * 1.15 = 41.4 gives 41 and
// so 77 experience. The share is taken after the bonus, so the earned coins count in it too.
TEST(BattlePayRates, TheVictoryBonusAndTheBossShare) {
    BattleStats plain, boss;
    plain.Coins = boss.Coins = 10;
    game::BattlePay::AddVictoryBonus(plain, false);
    game::BattlePay::AddVictoryBonus(boss, true);
    EXPECT_EQ(plain.Coins, 30);
    EXPECT_EQ(plain.Exp, 36);
    EXPECT_EQ(boss.Coins, 30 + int(30 * 1.15f));
    EXPECT_EQ(boss.Exp, 36 + int(36 * 1.15f));
}

}  // namespace
}  // namespace game
