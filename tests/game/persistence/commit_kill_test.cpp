// A change of several records is killed (SIGKILL, in a child process) at every step of its
// commit (a sample of them in the sanitizer build); after the next start's recovery the save folder holds
// every old record or every new one, byte for byte, never a mix.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "engine/core/random.h"
#include "engine/files/file_journal.h"
#include "engine/files/files.h"
#include "engine/resources/scene_files.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_mode.h"
#include "game/battle/battle_results.h"
#include "game/battle/game_info.h"
#include "game/menus/card_upgrade.h"
#include "game/menus/screens/reward_commit.h"
#include "game/persistence/achievement.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/achievement_system.h"
#include "game/persistence/chest_opening.h"
#include "game/persistence/data_layer.h"
#include "game/persistence/reward_fixture.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/units/unit.h"

namespace game {
namespace {

using Snapshot = std::map<std::string, std::string>;

// Each kill starts a child that loads the whole save, a second apiece under the sanitizers, so
// there the kills land on a seeded sample of the steps: every one of the first few (a one-file
// change has no more than that), then every one to five steps (three on average), which still
// lands on both sides of the journal. The normal build kills at every step.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLongestKillStride = 5;
#else
constexpr int kLongestKillStride = 1;
#endif
constexpr unsigned kKillSampleSeed = 28;
constexpr int kEveryKillUpTo = 12;

int KillStride(int killAt, std::minstd_rand& sample) {
    return killAt < kEveryKillUpTo ? 1 : 1 + int(sample() % unsigned(kLongestKillStride));
}

class KilledCommit : public testing::RewardFolder {
protected:
    void SetUp() override {
        RewardFolder::SetUp();
        GameInfo::ResetToDefaults();
        BattleHooks::Clear();
        BattleStatsCounter::OnGameWinned = BattleStatsCounter::OnGameLost = nullptr;
    }
    void TearDown() override {
        GameInfo::ResetToDefaults();
        BattleHooks::Clear();
        RewardFolder::TearDown();
    }

    /// Every file of the data folder, by its path inside it.
    Snapshot Take() const {
        Snapshot files;
        for (auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), root).string()] =
                    testing::ReadText(entry.path());
        return files;
    }
    void Restore(const Snapshot& files) {
        for (auto& entry : std::filesystem::directory_iterator(root))
            std::filesystem::remove_all(entry.path());
        for (const auto& [path, bytes] : files) {
            std::filesystem::create_directories(std::filesystem::path(root + "/" + path).parent_path());
            testing::WriteText(root + "/" + path, bytes);
        }
    }

    /// Runs the change in a child process that kills itself at its killAt-th file step (counting
    /// every step of every write); answers whether the kill happened. The change runs on a started
    /// holder, or, for a first start, makes its own.
    bool RunKilledAt(int killAt, const std::function<void()>& change) {
        pid_t child = ::fork();
        if (child == 0) {
            int steps = 0;
            engine::Files::SetFaultHook([&](engine::FileStep step, const std::string&) {
                if (step != engine::FileStep::Read && steps++ == killAt) ::raise(SIGKILL);
                return engine::FileFault{};
            });
            if (!firstStart) Start();
            change();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return false;
    }

    /// The next start's recovery, as the data layer runs it before any scene.
    void Recover() {
        engine::Files::RemoveStaleTemporaries(root);
        engine::Files::RemoveStaleTemporaries(root + "/Units");
        std::string message;
        EXPECT_TRUE(DataLayer::FinishInterruptedChange(root, message)) << message;
    }

    /// Kills the change at every step in turn and checks the folder after recovery.
    void KillAtEveryStep(const std::function<void()>& prepare, const std::function<void()>& change,
                         const std::vector<std::string>& records) {
        if (!firstStart) {
            Start();
            prepare();
            Quit();
        }
        const Snapshot before = Take();
        ASSERT_FALSE(RunKilledAt(-1, change));
        const Snapshot after = Take();
        for (const std::string& record : records) {
            ASSERT_TRUE(after.count(record)) << record << " is part of the change";
            ASSERT_TRUE(!before.count(record) || before.at(record) != after.at(record))
                << record << " is part of the change";
        }
        int keptOld = 0, keptNew = 0;
        std::minstd_rand sample(kKillSampleSeed);
        for (int killAt = 0;; killAt += KillStride(killAt, sample)) {
            SCOPED_TRACE("killed at step " + std::to_string(killAt));
            Restore(before);
            const bool killed = RunKilledAt(killAt, change);
            Recover();
            const Snapshot now = Take();
            EXPECT_TRUE(now == before || now == after) << "a change was left half made";
            keptOld += now == before;
            keptNew += now == after && killed;
            if (!killed) break;
            if (firstStart) {
                // The next start makes the defaults again, or finds the finished ones: either
                // way the same records as an unbroken first start.
                ASSERT_FALSE(RunKilledAt(-1, change));
                EXPECT_TRUE(Take() == after) << "the start after the kill wrote other records";
            }
            ASSERT_LT(killAt, 200);
        }
        // Kills before the journal landed keep the old records; kills after it, the new ones.
        EXPECT_GT(keptOld, 0);
        EXPECT_GT(keptNew, 0);
    }

    /// The change is a first start on the empty folder: no holder is started before it.
    bool firstStart = false;
};

TEST_F(KilledCommit, ABattlesPayWithItsStatisticsAndAchievements) {
    KillAtEveryStep([] {},
                    [this] {
                        world->CreateObject("Achievements")->AddComponent<AchievementSystem>();
                        engine::Random::InitState(7);
                        GameInfo::SetGameType(GameType::Tanks);
                        GameInfo::SetGameMode(GameMode::Battle);
                        GameInfo::gameModeClass = std::make_shared<BattleMode>();
                        GameInfo::SetPlayerMode(PlayerMode::Single);
                        GameInfo::battleStats.TeamWinner = 1;
                        GameInfo::battleStats.TimePlayed = 120;
                        GameInfo::battleStats.VehiclesDestroyed = 4;
                        world->CreateObject("Results")->AddComponent<BattleStatsCounter>()->CountResults();
                    },
                    {"gprgs.png", "stts.jpg", "acvnt.txt"});
}

TEST_F(KilledCommit, ADailyPrizeThatIsAChest) {
    KillAtEveryStep(
        [this] {
            Daily().data.PrizesTakenConsecutively = 6;
            Daily().data.NextPrizeAt = int(T0 - 10);
            Daily().SaveData();
        },
        [this] { ASSERT_NE(Daily().GetPrizeIfReady(), nullptr); }, {"dpr.jpeg", "snd.png"});
}

TEST_F(KilledCommit, ADailyPrizeOfGems) {
    KillAtEveryStep(
        [this] {
            Daily().data.PrizesTakenConsecutively = 1;
            Daily().data.NextPrizeAt = int(T0 - 10);
            Daily().SaveData();
        },
        [this] { ASSERT_NE(Daily().GetPrizeIfReady(), nullptr); }, {"dpr.jpeg", "gprgs.png"});
}

TEST_F(KilledCommit, AChestOpeningWithItsLoot) {
    KillAtEveryStep(
        [this] {
            Chests().AddChest(*sapphire);
            Chests().DropTimeLeft();
        },
        [] {
            engine::Random::InitState(11);
            ASSERT_NE(ChestOpening::OpenReadyChest().chest, nullptr);
        },
        {"snd.png", "gprgs.png"});
}

TEST_F(KilledCommit, ACardUpgradeWithItsPay) {
    KillAtEveryStep(
        [] {
            std::shared_ptr<Unit> alpha = SynchronizersBase::Instance->unitSynchronizer->GetUnit("Alpha");
            alpha->CardsAmount = 2;
            ASSERT_TRUE(alpha->Save());
            ShopDataSynchronizer& shop = *SynchronizersBase::Instance->shopDataSynchronizer;
            shop.gameProgressData.AddCoins(100000);
            ASSERT_TRUE(shop.SaveData());
        },
        [] {
            std::shared_ptr<Unit> alpha = SynchronizersBase::Instance->unitSynchronizer->GetUnit("Alpha");
            ASSERT_TRUE(CardUpgrade::Commit(*alpha));
        },
        {"gprgs.png", "Units/Alpha.vrkfx"});
}

// The reward screens' moments, each one commit through RewardCommit.
TEST_F(KilledCommit, AShopChestBoughtForCoins) {
    KillAtEveryStep([] {},
                    [this] {
                        ASSERT_TRUE(RewardCommit::Buy(RewardCommit::Payment::Coins, 100,
                                                      [this] { ASSERT_TRUE(Chests().AddChest(*wooden)); }));
                    },
                    {"gprgs.png", "snd.png"});
}

TEST_F(KilledCommit, AChestOpenedInTheChestRoom) {
    KillAtEveryStep(
        [this] {
            Chests().AddChest(*lazurite);
            Chests().DropTimeLeft();
        },
        [] {
            engine::Random::InitState(5);
            ASSERT_NE(RewardCommit::OpenChest().chest, nullptr);
        },
        {"snd.png", "gprgs.png"});
}

TEST_F(KilledCommit, TheDailyPrizeCollectedOnItsPanel) {
    KillAtEveryStep(
        [this] {
            Daily().data.PrizesTakenConsecutively = 2;
            Daily().data.NextPrizeAt = int(T0 - 10);
            Daily().SaveData();
        },
        [] { ASSERT_NE(RewardCommit::CollectDailyPrize(), nullptr); }, {"dpr.jpeg", "gprgs.png"});
}

TEST_F(KilledCommit, AClaimedAchievement) {
    auto goal = std::make_shared<Achievement>();
    goal->SetPath("Achievements/Goal");
    goal->saveable.ID = "Goal";
    goal->ProgressMax = 3;
    goal->Reward = 7;
    goal->rewardType = PrizeType::Gems;
    AchievementSynchronizer::Catalogue = [goal] { return AchievementSynchronizer::Definitions{goal}; };
    KillAtEveryStep(
        [] {
            AchievementSynchronizer& sync = *SynchronizersBase::Instance->achievementSynchronizer;
            sync.GetAchievementResources().front()->saveable.CurrentProgress = 3;
            sync.SaveProgress();
        },
        [] {
            AchievementSynchronizer& sync = *SynchronizersBase::Instance->achievementSynchronizer;
            ASSERT_TRUE(RewardCommit::ClaimAchievement(*sync.GetAchievementResources().front()));
        },
        {"acvnt.txt", "gprgs.png"});
}

// The game's first scene on an empty folder: every record's defaults and the starter cards.
TEST_F(KilledCommit, TheFirstStartsRecordsAndStarterCards) {
    UnitSynchronizer::Catalogue = nullptr;  // the authored definitions, as a player's first start
    firstStart = true;
    KillAtEveryStep([] {},
                    [this] {
                        world = std::make_unique<engine::Engine>();
                        engine::SceneFiles::Install(*world);
                        ASSERT_TRUE(world->LoadSceneNow(engine::SceneFiles::FirstScene()));
                    },
                    {"gprgs.png", "stngs.png", "acvnt.txt", "snd.png", "stts.jpg", "dpr.jpeg", "prefs.dat",
                     "Units/TinyGunner.vrkfx", "Units/Sloop.vrkfx", "Units/Rookie.vrkfx"});
}

// A change of one record goes without a journal: its own sound write is all or nothing.
TEST_F(KilledCommit, TheEndOfABattlesAchievementCount) {
    KillAtEveryStep([] {},
                    [] {
                        AchievementSynchronizer& sync = *SynchronizersBase::Instance->achievementSynchronizer;
                        SaveBatch end{&sync};
                        sync.GetAchievementResources().front()->saveable.CurrentProgress += 1;
                        sync.SaveProgress();
                    },
                    {"acvnt.txt"});
}

TEST_F(KilledCommit, AOneRecordChangeBehindAnUnfinishedJournalGoesThroughTheJournal) {
    Start();
    // An earlier change whose files could not be written out this run: its journal waits.
    testing::WriteText(File(std::string("/") + engine::FileJournal::kFileName),
                       engine::FileJournal::Encode({{"gprgs.png", "older"}}));
    ShopDataSynchronizer& shop = *SynchronizersBase::Instance->shopDataSynchronizer;
    {
        SaveBatch batch{&shop};
        shop.AddCoins(5);
        EXPECT_TRUE(batch.Commit());
    }
    const std::string saved = testing::ReadText(File("/gprgs.png"));
    Quit();
    Recover();
    EXPECT_EQ(testing::ReadText(File("/gprgs.png")), saved)
        << "the older journal wrote over the newer record";
}

TEST(FileJournal, ADamagedJournalIsNeverReplayed) {
    const std::string whole = engine::FileJournal::Encode({{"a.txt", "new"}, {"Units/b", "x\ny"}});
    std::vector<engine::JournalEntry> entries;
    ASSERT_TRUE(engine::FileJournal::Decode(whole, entries, nullptr));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].path, "Units/b");
    EXPECT_EQ(entries[1].content, "x\ny");
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flipped = whole;
    flipped[whole.find("new")] = 'N';
    const Case cases[] = {
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"last byte missing", whole.substr(0, whole.size() - 1)},
        {"one byte changed", flipped},
        {"empty", ""},
        {"a path outside the folder", engine::FileJournal::Encode({{"../gprgs.png", "x"}})},
        {"an absolute path", engine::FileJournal::Encode({{"/etc/passwd", "x"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        EXPECT_FALSE(engine::FileJournal::Decode(c.bytes, entries, &reason));
        EXPECT_FALSE(reason.empty());
    }
}

TEST_F(KilledCommit, ADamagedJournalLeavesTheRecordsAsTheyWere) {
    testing::WriteText(File("/gprgs.png"), "old");
    std::string bytes = engine::FileJournal::Encode({{"gprgs.png", "new"}});
    testing::WriteText(File(std::string("/") + engine::FileJournal::kFileName),
                       bytes.substr(0, bytes.size() - 3));
    std::string message;
    EXPECT_TRUE(DataLayer::FinishInterruptedChange(root, message));
    EXPECT_NE(message.find("damaged"), std::string::npos) << message;
    EXPECT_EQ(testing::ReadText(File("/gprgs.png")), "old");
    EXPECT_FALSE(engine::Files::Exists(File(std::string("/") + engine::FileJournal::kFileName)));
}

TEST_F(KilledCommit, AFailedJournalWriteChangesNoFileAndSaysSo) {
    Start();
    const Snapshot before = Take();
    engine::ScopedFileFault full([](engine::FileStep step, const std::string& path) {
        return step == engine::FileStep::Write && path.ends_with(engine::FileJournal::kFileName)
                   ? engine::FileFault{ENOSPC}
                   : engine::FileFault{};
    });
    SaveBatch batch{SynchronizersBase::Instance->shopDataSynchronizer,
                    SynchronizersBase::Instance->statisticsSynchronizer};
    SynchronizersBase::Instance->shopDataSynchronizer->AddCoins(5);
    SynchronizersBase::Instance->statisticsSynchronizer->AddVictories(1);
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(Take(), before);
}

}  // namespace
}  // namespace game
