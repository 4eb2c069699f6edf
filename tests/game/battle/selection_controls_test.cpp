// The pre-battle controls on their own: selectors at their ends, the custom sides, the sides
// switch, the stage strip, and the campaign preview's estimate and look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../menus/menu_fixture.h"
#include "engine/core/random.h"
#include "engine/resources/template.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle/battle_forces.h"
#include "game/battle/battle_results.h"
#include "game/battle/battle_stats.h"
#include "game/battle/game_info.h"
#include "game/battle/pre_battle_level_info.h"
#include "game/battle/stage_group.h"
#include "game/battle/team_members_counter.h"
#include "game/battle/team_switch.h"
#include "game/battle/ui_selector.h"
#include "game/battle/unit_selection_manager.h"
#include "game/localization/translation_manager.h"
#include "game/persistence/mini_game.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/units/tank.h"

namespace game {
namespace {

// The order matters: the tests expect "First" at index 0 and "Third" at index 2.
std::vector<std::shared_ptr<Unit>> ThreeTanks() {
    std::vector<std::shared_ptr<Unit>> units;
    for (const char* name : {"First", "Second", "Third"}) {
        auto t = std::make_shared<Tank>();
        t->FileName = name;
        units.push_back(t);
    }
    return units;
}

// A map is known by the last part of its path, so "Maps/North" is shown and stored as "North". The
// second member of each preview stays null.
std::vector<MapPreview> TwoMaps() {
    std::vector<MapPreview> maps;
    for (const char* name : {"Maps/North", "Maps/South"}) {
        auto t = std::make_shared<engine::Template>();
        t->SetPath(name);
        maps.push_back({t, nullptr});
    }
    return maps;
}

class SelectionControls : public ::testing::Test {
protected:
    void SetUp() override {
        // GameInfo is static state shared between tests, so it is reset both before and after each
        // one.
        GameInfo::ResetToDefaults();
        engine::GameObject* screen = world.CreateObject("Screen");
        manager = screen->AddComponent<UnitSelectionManager>();
        p1 = world.CreateObject("P1")->AddComponent<UnitSelector>();
        map = world.CreateObject("Map")->AddComponent<MapSelector>();
        // Selectors and manager point at each other, and both directions are set by hand here. No
        // second player's selector is attached, which is why VehicleNameP2 ends up empty.
        p1->manager = manager;
        map->manager = manager;
        manager->player1 = p1;
        manager->map = map;
    }
    void TearDown() override { GameInfo::ResetToDefaults(); }
    // Declared before the engine, so it is destroyed after it and still captures what the engine
    // logs while being torn down.
    engine::LogCapture quiet;
    engine::Engine world;
    UnitSelectionManager* manager = nullptr;
    UnitSelector* p1 = nullptr;
    MapSelector* map = nullptr;
};

TEST_F(SelectionControls, SelectorsWrapAroundAtBothEnds) {
    manager->SetSelection(ThreeTanks(), TwoMaps());
    EXPECT_EQ(p1->selected->FileName, "First");
    // A step back from index 0 of three units lands on index 2, and the step forward from there
    // returns to 0.
    p1->SetPrevious();
    EXPECT_EQ(p1->arrID, 2);
    EXPECT_EQ(p1->selected->FileName, "Third");
    p1->SetNext();
    EXPECT_EQ(p1->selected->FileName, "First");
    p1->SetNext();
    p1->SetNext();
    EXPECT_EQ(p1->selected->FileName, "Third");
    // Clear returns to the first unit, here from index 2.
    p1->Clear();
    EXPECT_EQ(p1->selected->FileName, "First");

    EXPECT_EQ(map->selected.map->GetName(), "North");
    map->SetPrevious();
    EXPECT_EQ(map->selected.map->GetName(), "South");
    map->SetNext();
    EXPECT_EQ(map->selected.map->GetName(), "North");
    // Both selectors are left on their last entry, so the accepted names cannot be mistaken for
    // the defaults at index 0.
    map->SetPrevious();
    p1->SetPrevious();
    manager->AcceptSelection();
    EXPECT_EQ(GameInfo::VehicleNameP1, "Third");
    EXPECT_EQ(GameInfo::VehicleNameP2, "") << "no second selector";
    EXPECT_EQ(GameInfo::MapName, "South");
}

TEST_F(SelectionControls, NothingToChooseWritesNoUnitAndKeepsTheMap) {
    // Set beforehand to show the difference: with nothing to choose, accepting writes an empty
    // vehicle name but leaves the earlier map name alone.
    GameInfo::MapName = "Kept";
    manager->SetSelection({}, {});
    // Stepping through an empty list must neither crash nor select anything.
    p1->SetNext();
    p1->SetPrevious();
    map->SetNext();
    EXPECT_EQ(p1->selected, nullptr);
    manager->AcceptSelection();
    EXPECT_EQ(GameInfo::VehicleNameP1, "");
    EXPECT_EQ(GameInfo::MapName, "Kept");
}

TEST_F(SelectionControls, CustomSidesStopAtOneAndTwentyAndMakeOneWaveEach) {
    auto* blue = world.CreateObject("Blue")->AddComponent<TeamMembersCounter>();
    auto* red = world.CreateObject("Red")->AddComponent<TeamMembersCounter>();
    auto* count = world.CreateObject("Count")->AddComponent<engine::Text>();
    blue->labelCount = count;
    // The range is 1 to 20, so 25 steps reach the end from wherever the count starts within it,
    // and the surplus presses must change nothing.
    for (int i = 0; i < 25; ++i) blue->Add();
    EXPECT_EQ(blue->count, 20);
    EXPECT_EQ(count->text, "20");
    for (int i = 0; i < 25; ++i) blue->Reduce();
    EXPECT_EQ(blue->count, 1);
    EXPECT_EQ(count->text, "1");

    // The counts are written directly, without Add, and red has no label at all: ApplyChanges
    // works from `count` alone.
    blue->count = 3;
    red->count = 5;
    auto* teams = world.CreateObject("Teams")->AddComponent<TeamMembersManager>();
    teams->blueTeam = blue;
    teams->redTeam = red;
    teams->ApplyChanges();
    auto forces = GameInfo::NextGameForces;
    ASSERT_TRUE(forces);
    ASSERT_EQ(forces->Blue.size(), 1u);
    ASSERT_EQ(forces->Red.size(), 1u);
    EXPECT_TRUE(forces->Outsiders.empty());
    // A side becomes one wave with one entry per member: a blue count of 3 gives one wave of 3
    // entries.
    EXPECT_EQ(forces->Blue[0].UnitHardness.size(), 3u);
    EXPECT_EQ(forces->Red[0].UnitHardness.size(), 5u);
    // The difficulty of each member is drawn, so the test accepts any of the three computer kinds
    // but no player driver.
    for (const Wave* w : {&forces->Blue[0], &forces->Red[0]})
        for (UnitControlType d : w->UnitHardness)
            EXPECT_TRUE(d == UnitControlType::Easy || d == UnitControlType::Medium ||
                        d == UnitControlType::Hard);
    // Drawn anew at each apply: a new record, not the old one changed.
    teams->ApplyChanges();
    EXPECT_NE(GameInfo::NextGameForces, forces);
}

TEST_F(SelectionControls, TheSidesSwitchMakesOpponentsAndStartsAsAllies) {
    // Set to the opposite first, so that the true value after the step must come from the switch
    // starting up.
    GameInfo::PlayersInOneTeam = false;
    auto* sides = world.CreateObject("Sides")->AddComponent<TeamSwitch>();
    // Runs one frame, in which the new switch starts and writes its default.
    world.Step(0.02f);
    EXPECT_TRUE(GameInfo::PlayersInOneTeam) << "a new screen starts with allies";
    sides->SwitchOn();
    EXPECT_FALSE(GameInfo::PlayersInOneTeam);
    EXPECT_TRUE(quiet.Contains("PlayersInOneTeam: False"));
    sides->SwitchOff();
    EXPECT_TRUE(GameInfo::PlayersInOneTeam);
    EXPECT_TRUE(quiet.Contains("PlayersInOneTeam: True"));
}

TEST_F(SelectionControls, TheStageStripCountsTowardsTheNextBoss) {
    struct Case {
        int icons, level, reached;
        float slider;
    };
    // The expected values follow from the level's place in its round: reached = (level - 1) %
    // icons + 1, slider = (reached - 1) / (icons - 1). Level 7 with 5 icons gives 6 % 5 + 1 = 2
    // and 1 / 4 = 0.25. With a single icon that divisor would be zero, and the track is expected
    // to be full.
    const Case cases[] = {{5, 1, 1, 0.0f},  {5, 5, 5, 1.0f},  {5, 6, 1, 0.0f}, {5, 7, 2, 0.25f},
                          {5, 10, 5, 1.0f}, {5, 11, 1, 0.0f}, {1, 3, 1, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.icons) + " icons, level " + std::to_string(c.level));
        // Each row has its own engine, so the icons of earlier rows are gone.
        engine::Engine w;
        auto* group = w.CreateObject("Stages")->AddComponent<StageGroup>();
        std::vector<engine::GameObject*> on;
        for (int i = 0; i < c.icons; ++i) {
            auto* icon = w.CreateObject("Stage")->AddComponent<StageIcon>();
            // The lit picture is a child of its icon, and its own active flag is what the group
            // switches.
            engine::GameObject* lit = w.CreateObject("On", icon->gameObject());
            icon->iconOn = lit;
            on.push_back(lit);
            group->stageIcons.emplace_back(icon);
        }
        auto* slider = w.CreateObject("Track")->AddComponent<engine::Slider>();
        group->slider = slider;
        group->SetLevel(c.level);
        int reached = int(std::count_if(on.begin(), on.end(), [](auto* o) { return o->IsActiveSelf(); }));
        EXPECT_EQ(reached, c.reached);
        // The count alone would accept any two lit icons; this also demands that they are the
        // first ones, without gaps. With 2 reached, indices 0 and 1 are lit and 2 to 4 are not.
        for (int i = 0; i < c.icons; ++i) EXPECT_EQ(on[size_t(i)]->IsActiveSelf(), i < c.reached);
        EXPECT_FLOAT_EQ(slider->value(), c.slider);
    }
}

/// The campaign preview on the shipped selection screen, at a chosen saved level.
class LevelPreview : public menu_test::MenuFixture {
protected:
    // Boots the game, then sets the language, the saved level and the mode, and loads the
    // selection screen last, because the preview is filled from these values. An empty language
    // leaves the current one in place.
    void Preview(int savedLevel, const std::string& language = "") {
        Boot();
        if (!language.empty()) TranslationManager::ChangeLanguage(language);
        ShopDataSynchronizer* shop = SynchronizersBase::Instance->shopDataSynchronizer;
        // This is the entry in the live progress data, so writing CurrentLevel changes what the
        // screen will read.
        MiniGame* entry = shop->gameProgressData.GetGameDataBy(GameType::Tanks);
        ASSERT_NE(entry, nullptr);
        entry->CurrentLevel = savedLevel;
        GameInfo::SetGameType(GameType::Tanks);
        GameInfo::SetGameMode(GameMode::Battle);
        ASSERT_TRUE(world->LoadSceneNow("Selection"));
        // The screen needs frames to start its components before its texts can be read.
        Step(2);
    }
    std::string TextOf(const std::string& path) { return At(path)->GetComponent<engine::Text>()->text; }
};

TEST_F(LevelPreview, ABossLevelShowsBossOnTheRedRibbonWithGems) {
    // The screen is opened five times, so a label or colour that varied from visit to visit would
    // be noticed.
    for (int i = 0; i < 5; ++i) {
        Preview(10);
        EXPECT_EQ(TextOf("Canvas/ModeInfo/Campaign/Ribbon/Type"), "Boss");
        EXPECT_EQ(TextOf("Canvas/ModeInfo/Campaign/Number"), "Level 10");
        EXPECT_EQ(At("Canvas/ModeInfo/Campaign/Ribbon")->GetComponent<engine::Image>()->sprite.path,
                  "Sprites/UI/ribbon_red");
        EXPECT_EQ(TextOf("Canvas/ModeInfo/Campaign/Gems/Amount"), "1–3");
        // The prefix is cut by its length in bytes, since "≈" takes more than one byte in UTF-8;
        // std::stoi would throw on it.
        EXPECT_GT(std::stoi(TextOf("Canvas/ModeInfo/Campaign/Coins/Amount").substr(std::string("≈ ").size())),
                  30);
    }
}

// A one-player victory of a level, as the result screen pays it.
int VictoryPay(engine::Engine& world, int level, int seconds, int kills) {
    // Sets by hand the global state a finished battle leaves behind, then lets the result counter
    // work out the coins. The mode object and the no-contest reason are cleared, so nothing of an
    // earlier battle takes part.
    GameInfo::Level = level;
    GameInfo::playerMode = PlayerMode::Single;
    GameInfo::gameMode = GameMode::Battle;
    GameInfo::gameModeClass = nullptr;
    GameInfo::NoContest.clear();
    GameInfo::battleStats = BattleStats{};
    GameInfo::battleStats.TimePlayed = seconds;
    GameInfo::battleStats.VehiclesDestroyed = kills;
    GameInfo::battleStats.TeamWinner = 1;
    // Only the pay is asked for: the experience goes back, so the next visit of the menu is not a
    // return with a new level (which opens the level-up room first).
    ShopDataSynchronizer* shop = SynchronizersBase::Instance->shopDataSynchronizer;
    // Copied before the results are counted, since counting adds experience to the same record.
    const LevelData level0 = shop->gameProgressData.levelData;
    auto* counter = world.CreateObject("Counter")->AddComponent<BattleStatsCounter>();
    int coins = counter->CountResults().Coins;
    shop->gameProgressData.levelData = level0;
    // Saved after the old level data is back, so the save on disk holds the restored experience
    // too.
    shop->SaveData();
    return coins;
}

// Each entry of UnitHardness stands for one unit, so waves of 2 and 3 entries give 5.
int UnitsIn(const std::vector<Wave>& waves) {
    int n = 0;
    for (const Wave& w : waves) n += int(w.UnitHardness.size());
    return n;
}

TEST_F(LevelPreview, TheCoinEstimateIsLabelledTheSameOnEveryVisitAndCloseToAVictorysPay) {
    for (int level : {1, 4, 10, 37}) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::string first;
        // Each visit starts from another random seed; an estimate that depended on a random draw
        // would differ between them.
        for (uint64_t seed : {3u, 11u, 97u}) {
            engine::Random::InitState(seed);
            Preview(level);
            const std::string shown = TextOf("Canvas/ModeInfo/Campaign/Coins/Amount");
            ASSERT_EQ(shown.rfind("≈ ", 0), 0u) << shown << ": an estimate is shown as one";
            // The first visit's text is the reference the later visits of the same level are
            // compared with.
            if (first.empty()) first = shown;
            EXPECT_EQ(shown, first) << "the same level shows the same estimate on every visit";
        }
        const int estimate = std::stoi(first.substr(std::string("≈ ").size()));
        // Between a quick victory the allies won alone and a slow one whose every kill was the
        // player's.
        BattleForces forces = GameInfo::GetLevelBattleForces(level);
        // Levels divisible by five get one more opponent, the boss, on top of the waves: level 10
        // adds one, level 37 none.
        const int red = UnitsIn(forces.Red) + (level % 5 == 0 ? 1 : 0);
        // The lower bound takes 6 seconds per opponent and no kills by the player, the upper one
        // 20 seconds and all kills. With 3 opponents that is 18 seconds and 0 kills against 60
        // seconds and 3 kills.
        const int quick = VictoryPay(*world, level, 6 * red, 0);
        const int slow = VictoryPay(*world, level, 20 * red, red);
        EXPECT_GE(estimate, quick);
        EXPECT_LE(estimate, slow);
    }
}

TEST_F(LevelPreview, AnOrdinaryLevelShowsBattleOnTheBlueRibbonAndItsStage) {
    // Level 7 is the second step of its round of five, so Stage2 is lit, Stage3 is dark and the
    // track stands at a quarter.
    Preview(7);
    EXPECT_EQ(TextOf("Canvas/ModeInfo/Campaign/Ribbon/Type"), "Battle");
    EXPECT_EQ(At("Canvas/ModeInfo/Campaign/Ribbon")->GetComponent<engine::Image>()->sprite.path,
              "Sprites/UI/ribbon_blue");
    EXPECT_EQ(TextOf("Canvas/ModeInfo/Campaign/Gems/Amount"), "0");
    EXPECT_TRUE(At("Canvas/ModeInfo/Campaign/Stages/Stage2/On")->IsActiveSelf());
    EXPECT_FALSE(At("Canvas/ModeInfo/Campaign/Stages/Stage3/On")->IsActiveSelf());
    EXPECT_FLOAT_EQ(At("Canvas/ModeInfo/Campaign/Stages/Track")->GetComponent<engine::Slider>()->value(),
                    0.25f);
}

TEST_F(LevelPreview, TheLevelKindOnTheRibbonIsInThePlayersLanguage) {
    struct Case {
        const char* language;
        int level;
        const char* shown;
    };
    // Each language is tried with a boss level, 10, and an ordinary one, 7, so a label left
    // untranslated in either case is found.
    const Case cases[] = {
        {"en", 10, "Boss"}, {"en", 7, "Battle"}, {"de", 10, "Endgegner"}, {"de", 7, "Schlacht"},
        {"ua", 10, "Бос"},  {"ua", 7, "Бій"},    {"bel", 10, "Бос"},      {"bel", 7, "Бой"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " level " + std::to_string(c.level));
        // Boots again for each row and changes the language before the screen loads, so the ribbon
        // is filled in that language from the start.
        Preview(c.level, c.language);
        EXPECT_EQ(TextOf("Canvas/ModeInfo/Campaign/Ribbon/Type"), c.shown);
    }
}

}  // namespace
}  // namespace game
