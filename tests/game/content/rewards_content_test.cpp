// The shipped chests and achievements, and what a played battle does to the saved records.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_files.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_simulation.h"
#include "game/persistence/achievement.h"
#include "game/persistence/caesar.h"
#include "game/persistence/chest.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/global_clock.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/temp_data_folder.h"
#include "game/runtime/chests_container.h"

namespace game {
namespace {

using Content = testing::TempDataFolder;

// Each chest is checked alone inside the loop, while the two sets gather what can only be judged
// across all of them: that no ID repeats and that exactly three types occur.
TEST_F(Content, EveryChestDefinitionLoadsWithItsOwnIdAndTheContainerNamesTheThree) {
    // The error count belongs to the whole process, so it is cleared first; the count read after
    // the load then covers this load alone.
    engine::Resources::ClearErrors();
    auto chests = engine::Resources::LoadAll<Chest>("Chests");
    EXPECT_EQ(engine::Resources::ErrorCount(), 0u) << engine::Resources::LastError();
    std::set<int> ids;
    std::set<ChestType> types;
    for (auto& chest : chests) {
        SCOPED_TRACE(chest->GetPath());
        // insert reports false in second when the ID is already in the set, so the later of two
        // chests sharing an ID fails here, with its path in the trace.
        EXPECT_TRUE(ids.insert(chest->saveable.ID).second);
        types.insert(chest->chestType);
        EXPECT_GT(chest->timeToOpen, 0);
        EXPECT_NE(chest->icon, nullptr);
        // A search from the back that starts at position 0 can match only there, which makes this
        // a prefix test.
        EXPECT_EQ(chest->Name.rfind("Chest.", 0), 0u);
    }
    EXPECT_EQ(types.size(), 3u);
    // Any container kept from an earlier case is dropped, so the checks below look at one obtained
    // afresh.
    ChestsContainer::ForgetInstance();
    ChestsContainer* container = ChestsContainer::Instance();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->WoodenChest->chestType, ChestType::Wooden);
    EXPECT_EQ(container->LazuriteChest->chestType, ChestType::Lazurite);
    EXPECT_EQ(container->SapphireChest->chestType, ChestType::Sapphire);
}

TEST_F(Content, EveryAchievementDefinitionLoads) {
    engine::Resources::ClearErrors();
    auto all = engine::Resources::LoadAll<Achievement>("Achievements");
    EXPECT_EQ(engine::Resources::ErrorCount(), 0u) << engine::Resources::LastError();
    EXPECT_EQ(all.size(), 25u);
}

TEST_F(Content, TheChestTimerRunsOnEveryScreen) {
    // Holding the clock at one moment leaves the stepped frames as what moves the timer, however
    // long the scenes take to load.
    engine::ScopedClock fixed(1'800'000'000);
    world = std::make_unique<engine::Engine>();
    engine::SceneFiles::Install(*world);
    ASSERT_TRUE(world->LoadSceneNow(engine::SceneFiles::FirstScene()));
    world->RunFrames(2);
    ChestsSynchronizer* chests = SynchronizersBase::Instance->chestsSynchronizer;
    ASSERT_NE(GlobalClock::Instance, nullptr);
    ASSERT_TRUE(chests->AddChest(*chests->FindChestOfType(ChestType::Wooden)));
    const int full = chests->GetTimeLeft();
    for (const char* scene : {"Selection", "MainMenu"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world->LoadSceneNow(scene));
        world->RunFrames(101);  // 2.02 s of game time
    }
    // Two scenes of 2.02 s each take two whole seconds apiece, 4 in all. A timer that ran on only
    // one of the screens would have lost just 2.
    EXPECT_EQ(chests->GetTimeLeft(), full - 4);
}

TEST_F(Content, AWonBattleMovesTheAchievements) {
    // The catalogue is static and outlives a test, so one left by an earlier case is let go before
    // the battle.
    UnitSynchronizer::Catalogue = nullptr;
    SimulationSettings settings;
    settings.kind = GameType::Tanks;
    settings.level = 1;
    settings.players = 1;
    // A battle the player's own tank wins with kills of its own (on others its allies take them all).
    settings.seed = 9;
    engine::Random::InitState(9);
    SimulationReport report = RunSimulation(settings);
    ASSERT_TRUE(report.ended);
    ASSERT_EQ(report.winner, 1);
    ASSERT_GT(report.playerKills, 0);

    // The progress is read back from the save file, so the checks cover what was really written to
    // disk and not just what the battle held in memory.
    auto saved = nlohmann::json::parse(Caesar().Decrypt(testing::ReadText(File("/acvnt.txt"))));
    std::map<std::string, float> progress;
    // Looking up an ID that was not saved gives 0, so the win and kill checks below, both above 0,
    // can pass only on a stored record.
    for (auto& entry : saved["data"]) progress[entry["ID"]] = entry["CurrentProgress"];
    EXPECT_EQ(progress["10GamesWon"], 1.0f);
    EXPECT_EQ(progress["Kill10"], float(report.playerKills));
    EXPECT_EQ(progress["Coins1000"], float(report.coins));
    EXPECT_EQ(progress["PlayWithFriend10Times"], 0.0f) << "a battle alone";
}

}  // namespace
}  // namespace game
