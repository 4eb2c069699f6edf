// A battle's pay reaches the progress file in one write: a crash at any step of the saving
// keeps all of it or none of it.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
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

class BattlePay : public testing::TempDataFolder {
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
        GameInfo::battleStats.TeamWinner = 1;
        GameInfo::battleStats.TimePlayed = 120;
        GameInfo::battleStats.VehiclesDestroyed = 4;
        world->CreateObject("Results")->AddComponent<BattleStatsCounter>()->CountResults();
    }
    /// The progress record on disk.
    GameProgressData OnDisk() {
        GameProgressData back;
        EXPECT_EQ(LoadRecordFile(File("/gprgs.png"), back), RecordLoad::Loaded);
        return back;
    }
    static std::string Key(const GameProgressData& d) { return CompactJson(d); }
};

TEST_F(BattlePay, IsOneWriteOfTheProgressRecord) {
    Start();
    int writes = 0;
    engine::ScopedFileFault count([&](engine::FileStep step, const std::string& path) {
        if (step == engine::FileStep::Open && path == File("/gprgs.png")) ++writes;
        return engine::FileFault{};
    });
    GameProgressData before = OnDisk();
    WinABattle();
    EXPECT_EQ(writes, 1);
    GameProgressData after = OnDisk();
    EXPECT_GT(after.GetCoins(), before.GetCoins());
    EXPECT_GT(after.levelData.CurrentExp + after.levelData.Level,
              before.levelData.CurrentExp + before.levelData.Level);
    EXPECT_EQ(after.Games[0].CurrentLevel, before.Games[0].CurrentLevel + 1);
}

TEST_F(BattlePay, WritesEachRecordItChangesOnce) {
    Start();
    world->CreateObject("Achievements")->AddComponent<AchievementSystem>();
    ASSERT_NE(AchievementSystem::Instance, nullptr);
    std::map<std::string, int> writes;
    engine::ScopedFileFault count([&](engine::FileStep step, const std::string& path) {
        if (step == engine::FileStep::Open) ++writes[path];
        return engine::FileFault{};
    });
    const std::string achievementsBefore = testing::ReadText(File("/acvnt.txt"));
    WinABattle();
    for (const char* record : {"/gprgs.png", "/stts.jpg", "/acvnt.txt"})
        EXPECT_EQ(writes[File(record)], 1) << record;
    EXPECT_NE(testing::ReadText(File("/acvnt.txt")), achievementsBefore) << "the win and the pay count";
}

TEST_F(BattlePay, AKillAtAnyStepKeepsAllOfThePayOrNone) {
    // Pay once cleanly to learn the record after the pay.
    Start();
    const std::string old = Key(OnDisk());
    WinABattle();
    const std::string paid = Key(OnDisk());
    ASSERT_NE(old, paid);

    for (int killAt = 0;; ++killAt) {
        SCOPED_TRACE(killAt);
        Quit();
        testing::WriteText(File("/gprgs.png"), old);
        GameInfo::ResetToDefaults();
        Start();
        int stepsSeen = 0;
        bool killed = false;
        {
            engine::ScopedFileFault power([&](engine::FileStep step, const std::string& path) {
                if (step == engine::FileStep::Read || path != File("/gprgs.png") || killed)
                    return engine::FileFault{};
                if (stepsSeen++ < killAt) return engine::FileFault{};
                killed = true;
                return engine::FileFault{0, true};
            });
            WinABattle();
        }
        Quit();
        GameInfo::ResetToDefaults();
        engine::LogCapture log;
        Start();
        const std::string now = Key(OnDisk());
        EXPECT_TRUE(now == old || now == paid) << now;
        EXPECT_EQ(log.Errors(), 0u);
        if (!killed) {
            EXPECT_EQ(now, paid);
            EXPECT_EQ(killAt, 6) << "one write: open, write, flush, close, rename, flush the folder";
            break;
        }
    }
}

}  // namespace
}  // namespace game
