/*
 * Tests the static battle settings in GameInfo, the minigame kinds behind them and the saved
 * campaign they are filled from. Each check writes a choice through a GameInfo setter, or straight
 * into a field, and reads back the level, map, game and wave table that follow. Because GameInfo
 * is static, its values outlive a test, so the fixtures reset it on both sides of every case. The
 * SavedProgress tests add a temporary data folder and an engine holding a SynchronizersBase. There
 * the saved text must be written before the holder starts, and the current game chosen before the
 * battle mode wakes.
 */
#include "game/battle/game_info.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/template.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_mode.h"
#include "game/battle/ship_factory.h"
#include "game/battle/ships_minigame.h"
#include "game/battle/soldier_factory.h"
#include "game/battle/soldiers_minigame.h"
#include "game/battle/tank_factory.h"
#include "game/battle/tanks_minigame.h"
#include "game/persistence/mini_game.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/temp_data_folder.h"

using namespace game;

namespace {

// Resetting before a test guards it against whatever ran earlier; resetting after it guards the
// tests that use no fixture.
struct GameInfoTest : ::testing::Test {
    void SetUp() override { GameInfo::ResetToDefaults(); }
    void TearDown() override { GameInfo::ResetToDefaults(); }
};

// UnitHardness has one entry for each unit of a wave, so the sum of its sizes is the number of
// units on that side.
size_t TotalUnits(const std::vector<Wave>& waves) {
    size_t n = 0;
    for (const Wave& w : waves) n += w.UnitHardness.size();
    return n;
}

}  // namespace

TEST_F(GameInfoTest, StartsWithTheDocumentedValues) {
    EXPECT_EQ(GameInfo::Level, 1);
    EXPECT_EQ(GameInfo::gameType, GameType::Tanks);
    // Name() is compared as text with STREQ, since EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(GameInfo::CurrentGame->Name(), "TanksMinigame");
    EXPECT_EQ(GameInfo::gameModeClass->GetModeType(), GameMode::Battle);
    EXPECT_EQ(GameInfo::playerMode, PlayerMode::Single);
    EXPECT_EQ(GameInfo::VehicleNameP1, "TinyGunner");
    EXPECT_EQ(GameInfo::VehicleNameP2, "TinyGunner");
    EXPECT_EQ(GameInfo::MapName, "The Forest");
    EXPECT_TRUE(GameInfo::PlayersInOneTeam);
    EXPECT_EQ(GameInfo::NextGameForces, nullptr);
}

TEST_F(GameInfoTest, EveryFifthLevelIsABossLevel) {
    struct Case {
        int level;
        bool boss;
    } cases[] = {{1, false}, {4, false}, {5, true}, {10, true}, {11, false}, {15, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A new capture for each level keeps the line logged for an earlier level from satisfying
        // the check for this one.
        engine::LogCapture log;
        GameInfo::Level = c.level;
        EXPECT_EQ(GameInfo::IsBossLevel(), c.boss);
        EXPECT_TRUE(log.Contains(c.boss ? "IsBossLevel(): True" : "IsBossLevel(): False"));
    }
}

TEST_F(GameInfoTest, CampaignRowsWrapPastTheTable) {
    // Rows are counted from one and follow (level - 1) % rows + 1. Tanks and Soldiers wrap after
    // 10 rows: level 25 gives 24 % 10 + 1 = 5. Ships wrap after 11, so level 12 is row 1 and level
    // 15 is 14 % 11 + 1 = 4.
    struct Case {
        std::shared_ptr<AbstractMinigame> game;
        int level;
        int row;
    } cases[] = {{std::make_shared<TanksMinigame>(), 10, 10},   {std::make_shared<TanksMinigame>(), 11, 1},
                 {std::make_shared<TanksMinigame>(), 25, 5},    {std::make_shared<ShipsMinigame>(), 12, 1},
                 {std::make_shared<ShipsMinigame>(), 15, 4},    {std::make_shared<SoldiersMinigame>(), 15, 5},
                 {std::make_shared<SoldiersMinigame>(), 20, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game->Name()) + " level " + std::to_string(c.level));
        GameInfo::SetCurrentGame(c.game);
        // The row in the table above starts at one while the vector starts at zero, hence the
        // subtraction.
        EXPECT_EQ(GameInfo::GetLevelBattleForces(c.level), c.game->GetBattleForces()[size_t(c.row - 1)]);
    }
}

TEST_F(GameInfoTest, SetLevelTakesTheRowAndTheGame) {
    auto ships = std::make_shared<ShipsMinigame>();
    // Level 9 lies within the 11 ship rows, so it plays row 9 with no wrap.
    GameInfo::SetLevel(9, ships);
    EXPECT_EQ(GameInfo::gameType, GameType::Ships);
    EXPECT_EQ(GameInfo::CurrentGame, ships);
    EXPECT_EQ(GameInfo::Level, 9);
    ASSERT_NE(GameInfo::NextGameForces, nullptr);
    EXPECT_EQ(TotalUnits(GameInfo::NextGameForces->Red), 7u);  // [M, H, E, H, E, E, H]
    EXPECT_TRUE(GameInfo::NextGameForces->Outsiders.empty());
    // Passing the current game itself keeps it.
    GameInfo::SetLevel(2, GameInfo::CurrentGame);
    // Here the argument was CurrentGame itself, so the setter had to survive being handed the very
    // pointer it stores.
    EXPECT_EQ(GameInfo::CurrentGame, ships);
}

TEST_F(GameInfoTest, LevelBelowOnePlaysTheFirstRow) {
    engine::LogCapture log;
    // Level 0 would give a row before the start of the table. It is held at the first row instead,
    // and the log says so.
    EXPECT_EQ(GameInfo::GetLevelBattleForces(0), GameInfo::GetLevelBattleForces(1));
    EXPECT_TRUE(log.Contains("below 1"));
}

TEST_F(GameInfoTest, SettersWriteTheirLogLines) {
    engine::LogCapture log;
    GameInfo::SetMapName("Reef");
    GameInfo::SetPlayersInOneTeam(false);
    EXPECT_EQ(GameInfo::GetMapName(), "Reef");
    EXPECT_FALSE(GameInfo::GetPlayersInOneTeam());
    EXPECT_TRUE(log.Contains("MapName is Reef"));
    EXPECT_TRUE(log.Contains("PlayersInOneTeamFalse"));
}

TEST_F(GameInfoTest, ClearResultsKeepsTheRecordAndZeroesIt) {
    // The address is kept so the test can tell a record zeroed in place from one replaced by
    // another. Code that holds a pointer to battleStats relies on it staying put.
    BattleStats* record = &GameInfo::battleStats;
    // Every listed value is non-zero, so the zeros read afterwards can only come from
    // ClearResults.
    GameInfo::battleStats = {1, 2, 3, 4, 5, 2};
    GameInfo::ClearResults();
    EXPECT_EQ(&GameInfo::battleStats, record);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);
    EXPECT_EQ(GameInfo::battleStats.TimePlayed, 0);
}

TEST(Catalogue, EntriesByType) {
    // A type without a minigame gives null, so a caller has to check the result before using it.
    EXPECT_EQ(AbstractMinigame::GetGameByType(GameType::Zombies), nullptr);
    EXPECT_EQ(AbstractMinigame::GetGameByType(GameType::Planes), nullptr);
    auto all = AbstractMinigame::GetAllGames();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->GetGameType(), GameType::Tanks);
    EXPECT_EQ(all[1]->GetGameType(), GameType::Ships);
    EXPECT_EQ(all[2]->GetGameType(), GameType::Soldiers);
    auto ships = AbstractMinigame::GetGameByType(GameType::Ships);
    ASSERT_NE(ships, nullptr);
    EXPECT_STREQ(ships->Name(), "ShipsMinigame");
    // Both objects are alive during the comparison, so different addresses prove that each call
    // builds a new one.
    EXPECT_NE(ships, AbstractMinigame::GetGameByType(GameType::Ships));
}

TEST(Catalogue, FirstCampaignEntriesAndGrids) {
    struct Case {
        GameType type;
        const char* name;
        const char* map;
        float node;
        int width, height;
    } cases[] = {{GameType::Tanks, "Tanks", "Equator", 1.0f, 60, 50},
                 {GameType::Ships, "Ships", "Archipelago", 1.0f, 60, 50},
                 {GameType::Soldiers, "Soldiers", "adaa", 0.7f, 100, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = AbstractMinigame::GetGameByType(c.type);
        // GameInit gives the entry a campaign starts from when nothing is saved for that kind;
        // FirstSoldiersCampaignIsAddedAndSaved meets the same level 1 and map "adaa" through
        // BattleMode.
        MiniGame first = g->GameInit();
        EXPECT_EQ(first.GameName, c.name);
        EXPECT_EQ(first.gameType, c.type);
        EXPECT_EQ(first.CurrentLevel, 1);
        EXPECT_EQ(first.MapName, c.map);
        EXPECT_FLOAT_EQ(g->PathfinderNodeSize(), c.node);
        EXPECT_EQ(g->PathfinderGridWidth(), c.width);
        EXPECT_EQ(g->PathfinderGridHeight(), c.height);
        EXPECT_EQ(g->GetViewsPath(), "UI Source/Views/Universal Views/");
    }
}

TEST(Catalogue, EachKindMakesItsOwnFactory) {
    // Only the type of the factory matters here, so null arguments are enough. The temporary that
    // owns it lives until the end of the statement, which keeps the raw pointer valid for the
    // cast.
    EXPECT_NE(dynamic_cast<TankFactory*>(TanksMinigame().GetFactory(nullptr, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<ShipFactory*>(ShipsMinigame().GetFactory(nullptr, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<SoldierFactory*>(SoldiersMinigame().GetFactory(nullptr, nullptr).get()), nullptr);
}

TEST(Catalogue, MapByNameFallsBackToTheDefault) {
    auto tanks = std::make_shared<TanksMinigame>();
    GameInfo::MapName = "Equator";
    ASSERT_NE(tanks->GetMapByName(), nullptr);
    EXPECT_EQ(tanks->GetMapByName()->GetPath(), "Maps/Tanks/Equator");
    // An unknown name gives the Equator map rather than null, so a stale name in the settings
    // still leads to a playable map.
    GameInfo::MapName = "No Such Map";
    ASSERT_NE(tanks->GetMapByName(), nullptr);
    EXPECT_EQ(tanks->GetMapByName()->GetPath(), "Maps/Tanks/Equator");
    GameInfo::MapName = "adaa";
    // The text in MapName need not equal the GetName() of the map it leads to: "adaa" ends at
    // "Villa".
    EXPECT_EQ(std::make_shared<SoldiersMinigame>()->GetMapByName()->GetName(), "Villa");
    // This test has no fixture, so it must put the static map name back itself.
    GameInfo::ResetToDefaults();
}

namespace {

// Runs a progress holder over a temporary data folder. The base is set up first and torn down
// last, so the world lives and dies while the folder is in place.
class SavedProgress : public game::testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        GameInfo::ResetToDefaults();
    }
    void TearDown() override {
        // The world goes first because it owns the holder; after this the holder pointer must not
        // be used.
        world.reset();
        GameInfo::ResetToDefaults();
        TempDataFolder::TearDown();
    }
    // Kept apart from SetUp so that a test can write its saved file before the holder starts.
    void StartHolder() {
        world = std::make_unique<engine::Engine>();
        holder = world->CreateObject("Data")->AddComponent<SynchronizersBase>();
    }
    std::unique_ptr<engine::Engine> world;
    // Not owned: the component belongs to the world.
    SynchronizersBase* holder = nullptr;
};

}  // namespace

TEST_F(SavedProgress, CampaignBattleLoadsLevelAndMapFromSavedText) {
    // Both kinds are saved with different levels and maps, so reading the wrong entry would show
    // up as level 7 on Crossroads.
    game::testing::WriteText(
        SaveManager::GameProgressDataPath(),
        R"({"levelData":{"Level":3,"CurrentExp":10,"NextLevelExp":337},"Coins":5,"Gems":1,)"
        R"("Games":[{"GameName":"Tanks","gameType":0,"CurrentLevel":7,"MapName":"Crossroads"},)"
        R"({"GameName":"Ships","gameType":1,"CurrentLevel":12,"MapName":"Reef"}]})");
    StartHolder();
    // The current game selects the saved entry, so it has to be set before the mode wakes.
    GameInfo::SetCurrentGame(std::make_shared<ShipsMinigame>());
    BattleMode mode;
    mode._Awake();
    EXPECT_EQ(GameInfo::Level, 12);
    EXPECT_EQ(GameInfo::MapName, "Reef");
    ASSERT_NE(GameInfo::NextGameForces, nullptr);
    EXPECT_EQ(*GameInfo::NextGameForces, ShipsMinigame().GetBattleForces()[0]);  // level 12 plays row 1
    EXPECT_EQ(GameInfo::GetSelectedGamelevel(), 12);
}

TEST_F(SavedProgress, FirstSoldiersCampaignIsAddedAndSaved) {
    StartHolder();
    GameInfo::SetCurrentGame(std::make_shared<SoldiersMinigame>());
    BattleMode mode;
    mode._Awake();
    EXPECT_EQ(GameInfo::Level, 1);
    EXPECT_EQ(GameInfo::MapName, "adaa");
    auto& games = holder->shopDataSynchronizer->gameProgressData.Games;
    // The progress made without a file already has one entry; the soldiers' campaign is appended
    // behind it.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].GameName, "Soldiers");
    // Reading the file shows that the new entry reached the disk and not just the holder's memory.
    EXPECT_NE(game::testing::ReadText(SaveManager::GameProgressDataPath()).find("Soldiers"),
              std::string::npos);
}

TEST_F(SavedProgress, VictoryAdvancesTheCampaignAndDefeatStillSaves) {
    StartHolder();
    GameInfo::SetCurrentGame(std::make_shared<TanksMinigame>());
    // This is a copy, so the later checks on the holder and on the loaded file prove that
    // CountEndResults carries its result to both.
    GameProgressData data = holder->shopDataSynchronizer->gameProgressData;
    BattleMode mode;
    mode.CountEndResults(data, false);
    EXPECT_EQ(data.Games[0].CurrentLevel, 1);
    EXPECT_EQ(data.Games[0].MapName, "adaa");
    mode.CountEndResults(data, true);
    EXPECT_EQ(data.Games[0].CurrentLevel, 2);
    const std::string map = data.Games[0].MapName;
    // The next map is not fixed, so any of the three names passes, and the one drawn is printed on
    // failure.
    EXPECT_TRUE(map == "Crossroads" || map == "Equator" || map == "The Forest") << map;
    EXPECT_EQ(holder->shopDataSynchronizer->gameProgressData.Games[0].CurrentLevel, 2);
    EXPECT_EQ(GameProgressData::Load().Games[0].CurrentLevel, 2);
}

TEST_F(SavedProgress, ChoosingShipsTakesTheSavedShipMap) {
    StartHolder();
    GameInfo::SetGameType(GameType::Ships);
    EXPECT_STREQ(GameInfo::CurrentGame->Name(), "ShipsMinigame");
    EXPECT_EQ(GameInfo::MapName, "Archipelago");
    // Zombies has no minigame, so the request leaves the current game as it was instead of making
    // it null.
    GameInfo::SetGameType(GameType::Zombies);
    EXPECT_STREQ(GameInfo::CurrentGame->Name(), "ShipsMinigame");
}

// No engine and no holder exist here, so the level falls back to 1.
TEST(GameInfoNoHolder, SelectedLevelIsOneWithoutProgress) { EXPECT_EQ(GameInfo::GetSelectedGamelevel(), 1); }
