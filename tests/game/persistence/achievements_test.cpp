/*
 * Checks how game events become achievement progress, paid rewards and saved text. Begin starts
 * the game and adds the hub component, which listens on static event slots; raising a slot, or
 * changing the shop's balance, then moves counters held by the achievement synchronizer. The tests
 * read those counters through Progress and Moved, and read the file or restart the game to see
 * what reached the disk. The slots outlive a single test, so SetUp empties them, and a save file
 * or an earlier listener has to be in place before Begin runs.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/battle/battle_hooks.h"
#include "game/battle/battle_results.h"
#include "game/menus/card_upgrade.h"
#include "game/persistence/achievement.h"
#include "game/persistence/achievement_system.h"
#include "game/persistence/chest_opening.h"
#include "game/persistence/reward_fixture.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/units/boss/boss_body.h"
#include "game/units/unit.h"

namespace game {
namespace {

using testing::ReadText;
using testing::WriteText;

/// The authored achievements on a fresh data folder, with the event hub alive.
class Achievements : public testing::RewardFolder {
public:
    // The boss and battle result slots belong to other classes than BattleHooks, so they are
    // emptied by hand beside Clear. A listener left from an earlier test would otherwise be called
    // here.
    void SetUp() override {
        RewardFolder::SetUp();
        BattleHooks::Clear();
        BossBody::OnBossKilled = nullptr;
        BattleStatsCounter::OnGameWinned = BattleStatsCounter::OnGameLost = nullptr;
    }
    // Clear comes last so that whatever the base teardown leaves in the hooks is dropped too, such
    // as a lambda that captured a test's local variable by reference.
    void TearDown() override {
        RewardFolder::TearDown();
        BattleHooks::Clear();
    }
    // Starts the game first, since the hub is a component and needs the world to live in. The
    // ASSERT leaves only this function on failure, not the test that called it.
    void Begin() {
        Start();
        world->CreateObject("Achievements")->AddComponent<AchievementSystem>();
        ASSERT_NE(AchievementSystem::Instance, nullptr);
    }
    AchievementSynchronizer& Sync() { return *SynchronizersBase::Instance->achievementSynchronizer; }
    // Gives -1 for an unknown id, so a missing definition can't pass a check for zero progress.
    float Progress(const std::string& id) {
        auto a = Sync().Find(id);
        return a ? a->saveable.CurrentProgress : -1.0f;
    }
    /// Every definition's progress that is not 0.
    std::map<std::string, float> Moved() {
        // Leaving out the zeros lets one map comparison catch both a counter that failed to move
        // and one that moved without reason.
        std::map<std::string, float> out;
        for (auto& a : Sync().achievementsArr)
            if (a->saveable.CurrentProgress != 0.0f) out[a->saveable.ID] = a->saveable.CurrentProgress;
        return out;
    }
    ShopDataSynchronizer& Shop() { return *SynchronizersBase::Instance->shopDataSynchronizer; }
};

TEST_F(Achievements, TheCatalogueHoldsEveryGoalBoundToAnEvent) {
    Begin();
    // Kill10 and Kills10 are two separate ids; both go up by one on an enemy kill in the case
    // table further down.
    const char* names[] = {"Coins1000",
                           "Gems100",
                           "Kill10",
                           "10GamesWon",
                           "Kills10",
                           "Kills100",
                           "Kill1Boss",
                           "Kill10Boss",
                           "UpgradeCards1",
                           "UpgradeCards5",
                           "UpgradeCards15",
                           "OpenChests1",
                           "DamageGot1000",
                           "DamageGot50000",
                           "Die10Times",
                           "Die50Times",
                           "BecomeKilledByTrain",
                           "Level50Completed",
                           "Level100Completed",
                           "PlayWithFriend10Times",
                           "SpendCoins1000",
                           "SpendCoins10000",
                           "SpendCoins50000",
                           "SpendGems100",
                           "SpendGems300"};
    // The equal count together with the lookup of each name below means that a definition added to
    // the catalogue fails here until it is listed too.
    EXPECT_EQ(Sync().GetAchievementsCount(), int(std::size(names)));
    for (const char* id : names) {
        SCOPED_TRACE(id);
        auto a = Sync().Find(id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Name, std::string("Name.") + id);
        EXPECT_NE(AchievementSystem::ArgumentKindOf(a->listensTo), nullptr);
        EXPECT_GT(a->Reward, 0);
    }
    // The cast gives null both for a missing entry and for one of another type, so the check below
    // also proves that the entry carries a mode.
    auto friends = std::dynamic_pointer_cast<PlayerModeAchievement>(Sync().Find("PlayWithFriend10Times"));
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->playerMode, PlayerMode::Dual);
}

TEST_F(Achievements, ANewFileHasOneEntryPerDefinitionInCatalogueOrder) {
    Begin();
    const std::string text = ReadText(File("/acvnt.txt"));
    // Searching backwards from position 0 can match only at the very start, so this is a "begins
    // with" test. The file opens with 10GamesWon, not with the first name of the list above: the
    // order is the catalogue's own.
    EXPECT_EQ(
        text.rfind("{\n    \"data\": [\n        {\n            \"ID\": \"10GamesWon\",\n"
                   "            \"CurrentProgress\": 0.0,\n            \"IsCompleted\": false\n        },",
                   0),
        0u)
        << text.substr(0, 200);
    EXPECT_EQ(Sync().achievementContainer.data.size(), size_t(Sync().GetAchievementsCount()));
}

TEST_F(Achievements, EveryEventReachesTheCountersBoundToIt) {
    struct Case {
        const char* what;
        std::function<void(Achievements&)> raise;
        std::map<std::string, float> moved;
    } cases[] = {
        {"coins collected", [](Achievements& t) { t.Shop().AddCoins(40); }, {{"Coins1000", 40}}},
        {"coins spent",
         [](Achievements& t) { t.Shop().ReduceCoins(30); },
         {{"SpendCoins1000", 30}, {"SpendCoins10000", 30}, {"SpendCoins50000", 30}}},
        {"gems collected", [](Achievements& t) { t.Shop().AddGems(3); }, {{"Gems100", 3}}},
        {"gems spent",
         [](Achievements& t) { t.Shop().ReduceGems(2); },
         {{"SpendGems100", 2}, {"SpendGems300", 2}}},
        {"experience: nothing listens", [](Achievements& t) { t.Shop().AddExp(5); }, {}},
        {"enemy killed",
         [](Achievements&) { BattleHooks::OnEnemyKilled(); },
         {{"Kill10", 1}, {"Kills10", 1}, {"Kills100", 1}}},
        {"player killed",
         [](Achievements&) { BattleHooks::OnPlayerKilled(); },
         {{"Die10Times", 1}, {"Die50Times", 1}}},
        {"damage got",
         [](Achievements&) { BattleHooks::OnDamageGet(120.0f); },
         {{"DamageGot1000", 120}, {"DamageGot50000", 120}}},
        {"boss killed",
         [](Achievements&) { BossBody::OnBossKilled(); },
         {{"Kill1Boss", 1}, {"Kill10Boss", 1}}},
        {"killed by a train",
         [](Achievements&) { BattleHooks::KilledByTrain(); },
         {{"BecomeKilledByTrain", 1}}},
        {"killed by a train, called directly",
         [](Achievements&) { AchievementSystem::RaiseKilledByTrain(); },
         {{"BecomeKilledByTrain", 1}}},
        {"game won",
         [](Achievements&) { BattleStatsCounter::OnGameWinned(GameType::Ships); },
         {{"10GamesWon", 1}}},
        {"game lost: nothing listens",
         [](Achievements&) { BattleStatsCounter::OnGameLost(GameType::Ships); },
         {}},
        {"level 50", [](Achievements&) { BattleHooks::Level50Completed(); }, {{"Level50Completed", 1}}},
        {"level 100", [](Achievements&) { BattleHooks::Level100Completed(); }, {{"Level100Completed", 1}}},
        {"a battle with a friend",
         [](Achievements&) { BattleHooks::OnPlayerModePlayed(PlayerMode::Dual); },
         {{"PlayWithFriend10Times", 1}}},
        {"a battle alone", [](Achievements&) { BattleHooks::OnPlayerModePlayed(PlayerMode::Single); }, {}},
        {"card upgraded",
         [](Achievements& t) {
             // Ten cards are given first so that Commit has something to spend. A failed ASSERT
             // only leaves the lambda; the loop below still goes on to compare the counters.
             auto alpha = SynchronizersBase::Instance->unitSynchronizer->GetUnit("Alpha");
             alpha->CardsAmount = 10;
             ASSERT_TRUE(CardUpgrade::Commit(*alpha));
         },
         {{"UpgradeCards1", 1}, {"UpgradeCards5", 1}, {"UpgradeCards15", 1}}},
        {"chest opened",
         [](Achievements& t) {
             // The waiting time is dropped between adding and opening, so the chest is ready
             // without running the clock.
             t.Chests().AddChest(*t.wooden);
             t.Chests().DropTimeLeft();
             ASSERT_NE(ChestOpening::OpenReadyChest().chest, nullptr);
         },
         {{"OpenChests1", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game is quit before its files are removed, so each case starts from zero progress
        // and can't inherit the counts of the one before. Removing a file that doesn't exist is no
        // error, which matters on the first pass.
        Quit();
        std::filesystem::remove(File("/acvnt.txt"));
        std::filesystem::remove(File("/gprgs.png"));
        std::filesystem::remove(File("/snd.png"));
        Begin();
        c.raise(*this);
        auto moved = Moved();
        // Card upgrades and chests spend or pay coins, which other goals count; only the event's own matter.
        if (std::string(c.what) == "card upgraded")
            moved.erase("SpendCoins1000"), moved.erase("SpendCoins10000"), moved.erase("SpendCoins50000");
        if (std::string(c.what) == "chest opened") moved.erase("Coins1000"), moved.erase("Gems100");
        EXPECT_EQ(moved, c.moved);
        // Saved as it happened.
        RestartAfter(0);
        // The restart needs a new hub, but the values checked next come from the saved file: 120
        // damage must be read back as 120. Cases that expect no movement have nothing to check
        // here.
        world->CreateObject("Achievements")->AddComponent<AchievementSystem>();
        for (auto& [id, progress] : c.moved) EXPECT_EQ(Progress(id), progress) << id;
    }
}

TEST_F(Achievements, ProgressStopsAtTheGoalAndMayBeFractional) {
    Begin();
    auto coins = Sync().Find("Coins1000");
    // Ten short of the goal, so the 50 coins below would reach 1040 if progress were not held at
    // 1000.
    coins->saveable.CurrentProgress = 990;
    engine::LogCapture log;
    Shop().AddCoins(50);
    EXPECT_EQ(Progress("Coins1000"), 1000.0f);
    EXPECT_TRUE(coins->IsAimReached());
    EXPECT_TRUE(log.Contains("int Listener on Name.Coins1000 worked"));
    log.Clear();
    // The value alone can't tell a capped listener from one that has stopped, as it stays 1000
    // either way; the emptied log shows the difference.
    Shop().AddCoins(50);
    EXPECT_EQ(Progress("Coins1000"), 1000.0f);
    EXPECT_FALSE(log.Contains("Listener on Name.Coins1000")) << "a reached goal stops listening";

    // Three times 0.4 gives 1.2, while a counter kept in whole numbers would lose the fractions.
    // The sum is compared with float tolerance because repeated addition isn't exact.
    for (int i = 0; i < 3; ++i) BattleHooks::OnDamageGet(0.4f);
    EXPECT_FLOAT_EQ(Progress("DamageGot1000"), 1.2f);
}

TEST_F(Achievements, AModeAchievementLogsButIgnoresAnotherMode) {
    Begin();
    engine::LogCapture log;
    // The listener is called and logs even for the wrong mode; only the count is withheld, since
    // this achievement wants Dual.
    BattleHooks::OnPlayerModePlayed(PlayerMode::Single);
    EXPECT_EQ(Progress("PlayWithFriend10Times"), 0.0f);
    EXPECT_TRUE(log.Contains("PlayerMode Listener on Name.PlayWithFriend10Times worked"));
    // Switching debug off silences the log line but must not stop the counting, so the Dual battle
    // below still adds one.
    AchievementSystem::Instance->debug = false;
    log.Clear();
    BattleHooks::OnPlayerModePlayed(PlayerMode::Dual);
    EXPECT_EQ(Progress("PlayWithFriend10Times"), 1.0f);
    EXPECT_FALSE(log.Contains("Listener on"));
}

TEST_F(Achievements, ClaimingPaysOnceReachedAndSavesBothFiles) {
    Begin();
    auto boss = Sync().Find("Kill1Boss");  // 300 coins
    const int coins = Coins();
    // A claim before the goal is reached must change nothing and must not use up the reward, as
    // the same call pays 300 after the boss dies.
    boss->ClaimReward();
    EXPECT_EQ(Coins(), coins) << "not reached yet";
    BossBody::OnBossKilled();
    boss->ClaimReward();
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_TRUE(boss->saveable.IsCompleted);
    EXPECT_EQ(Progress("Coins1000"), 300.0f) << "claimed coins count as collected";
    EXPECT_EQ(Sync().GetAchievementsCompletedCount(), 1);
    // Despite its extension this file is read as text, and the balance is written with no space
    // after the colon, unlike in the achievements file.
    EXPECT_NE(ReadText(File("/gprgs.png")).find("\"Coins\":" + std::to_string(coins + 300)),
              std::string::npos);
    RestartAfter(0);
    EXPECT_TRUE(Sync().Find("Kill1Boss")->saveable.IsCompleted);
    EXPECT_EQ(Sync().GetAchievementsCompletedCount(), 1);

    auto gems = Sync().Find("BecomeKilledByTrain");  // 2 gems
    // Added again after the restart, since without a hub the train event would reach no counter
    // and the claim below would pay nothing.
    world->CreateObject("Achievements")->AddComponent<AchievementSystem>();
    AchievementSystem::RaiseKilledByTrain();
    const int before = Gems();
    gems->ClaimReward();
    EXPECT_EQ(Gems(), before + 2);
}

TEST_F(Achievements, AnEventThatDoesNotSaveChangesMemoryOnly) {
    Begin();
    // The flag sits on a single event of this hub instance, so it has to be set after Begin. The
    // file text taken next is the baseline for the comparison.
    AchievementSystem::Instance->OnEnemyKilled.saveOnCall = false;
    const std::string before = ReadText(File("/acvnt.txt"));
    BattleHooks::OnEnemyKilled();
    EXPECT_EQ(Progress("Kill10"), 1.0f);
    EXPECT_EQ(ReadText(File("/acvnt.txt")), before);
}

TEST_F(Achievements, SavedProgressFindsItsDefinitionByIdAndAMissingDefinitionsIsKept) {
    // Written before Begin so that the game loads it at start. Kills100 has a definition, Gone has
    // none, and Kill10 has no record and so starts at 0.
    WriteText(File("/acvnt.txt"), R"({"data":[{"ID":"Gone","CurrentProgress":5.0,"IsCompleted":true},)"
                                  R"({"ID":"Kills100","CurrentProgress":42.0,"IsCompleted":false}]})");
    Begin();
    EXPECT_EQ(Progress("Kills100"), 42.0f);
    EXPECT_EQ(Progress("Kill10"), 0.0f);
    // One kill takes Kills100 from 42 to 43 and makes the hub save, so the text read next is a
    // rewritten file, not the one prepared above.
    BattleHooks::OnEnemyKilled();
    const std::string text = ReadText(File("/acvnt.txt"));
    // A definition that is gone (an older or newer game) keeps its progress for its return.
    EXPECT_NE(
        text.find(
            "\"ID\": \"Gone\",\n            \"CurrentProgress\": 5.0,\n            \"IsCompleted\": true"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\"Kill10\""), std::string::npos);
    EXPECT_EQ(Progress("Kills100"), 43.0f);
}

TEST_F(Achievements, WithoutTheHubNothingIsCountedAndTheSlotsAreGivenBack) {
    int before = 0;
    // Put in the slot before the hub exists, so the hub has to pass the call on instead of
    // replacing this listener.
    BattleHooks::OnEnemyKilled = [&before] { ++before; };
    Begin();
    BattleHooks::OnEnemyKilled();
    EXPECT_EQ(before, 1) << "what sat in the slot still hears";
    EXPECT_EQ(Progress("Kill10"), 1.0f);
    world->Destroy(AchievementSystem::Instance->gameObject());
    // One frame lets the destruction finish before the instance is checked.
    world->RunFrames(1);
    EXPECT_EQ(AchievementSystem::Instance, nullptr);
    // The earlier listener hears this second kill, so its count is 2, while Kill10 stays at 1
    // because the hub no longer counts.
    BattleHooks::OnEnemyKilled();
    EXPECT_EQ(before, 2);
    EXPECT_EQ(Progress("Kill10"), 1.0f);
    // Nobody held this slot before the hub, so giving it back means leaving it empty.
    EXPECT_EQ(ProgressEvents::OnCoinsCollected, nullptr);
}

}  // namespace
}  // namespace game
