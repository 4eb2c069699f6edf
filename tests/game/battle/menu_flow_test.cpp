// The whole way from the main menu to a battle and back, through the menus' buttons, headless.

#include <nlohmann/json.hpp>

#include "../menus/menu_fixture.h"
#include "engine/core/object.h"
#include "engine/resources/template.h"
#include "engine/ui/switch.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_results.h"
#include "game/battle/i_game_mode.h"
#include "game/battle/pause_manager.h"
#include "game/battle/scene_switch.h"
#include "game/battle/team.h"
#include "game/battle/ui_selector.h"
#include "game/battle/unit_selection_manager.h"
#include "game/menus/map_card.h"
#include "game/menus/unit_card.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/ui_fx/scr_menu_slide.h"
#include "game/units/unit.h"

namespace {

using game::GameInfo;
using game::GameMode;
using game::GameType;
using game::PlayerMode;

// Drives the menus by pressing buttons at their scene paths, and gives the tests a shared route
// from the main menu to the selection screen.
class MenuFlow : public menu_test::MenuFixture {
protected:
    // Any kind other than Ships or Soldiers falls through to the Tanks button.
    const char* KindButton(GameType kind) {
        return kind == GameType::Ships      ? "Canvas/Main/KindShips"
               : kind == GameType::Soldiers ? "Canvas/Main/KindSoldiers"
                                            : "Canvas/Main/KindTanks";
    }
    // The mode's number is the index, so the names must stay in the order of the enum, and only
    // these four modes may be passed.
    std::string ModeButton(GameMode mode) {
        const char* names[] = {"ModeBattle", "ModeCustomBattle", "ModeSurvival", "ModeTutorial"};
        return std::string("Canvas/Modes/") + names[int(mode)];
    }
    // Names the panel the menu is sliding to, which is set before the slide is over. The null
    // checks let a test compare the name even in a scene that has no slide.
    std::string Target() {
        game::scrMenuSlide* slide = game::scrMenuSlide::Instance;
        engine::GameObject* t = slide ? slide->targetPanel.Get() : nullptr;
        return t ? t->name : "";
    }
    // Looked up on every call, because each visit to the selection screen brings a new manager and
    // a kept pointer would go stale.
    game::UnitSelectionManager* Selection() { return world->FindObjectOfType<game::UnitSelectionManager>(); }

    /// The menus up to the selection screen.
    void ChooseUpToSelection(GameType kind, GameMode mode, bool twoPlayers) {
        // Each press is checked in GameInfo before the next one, so a failure points at the button
        // that caused it. An ASSERT leaves only this helper and not the test that called it.
        Press(KindButton(kind));
        EXPECT_EQ(GameInfo::gameType, kind);
        ASSERT_TRUE(GameInfo::CurrentGame);
        EXPECT_EQ(GameInfo::CurrentGame->GetGameType(), kind);
        EXPECT_EQ(Target(), "Modes");
        Press(ModeButton(mode));
        EXPECT_EQ(GameInfo::gameMode, mode);
        ASSERT_TRUE(GameInfo::gameModeClass);
        EXPECT_EQ(GameInfo::gameModeClass->GetModeType(), mode);
        EXPECT_EQ(Target(), "Players");
        Press(twoPlayers ? "Canvas/Players/TwoPlayers" : "Canvas/Players/OnePlayer");
        EXPECT_EQ(GameInfo::playerMode, twoPlayers ? PlayerMode::Dual : PlayerMode::Single);
        ASSERT_EQ(world->ActiveSceneName(), "Selection");
        // One step lets the objects of the freshly loaded scene start before a test reads them.
        Step();
    }
};

struct FlowCase {
    GameType kind;
    GameMode mode;
};

TEST_F(MenuFlow, EveryKindAndModeReachesItsBattleWithTheChoicesWritten) {
    std::vector<FlowCase> cases;
    // Three kinds by four modes make 12 cases. They share one booted world, so a choice left over
    // from one battle would show in the next.
    for (GameType kind : {GameType::Tanks, GameType::Ships, GameType::Soldiers})
        for (GameMode mode :
             {GameMode::Battle, GameMode::CustomBattle, GameMode::Survival, GameMode::Tutorial})
            cases.push_back({kind, mode});
    Boot();
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(std::string(game::AbstractMinigame::GetGameByType(c.kind)->Name()) + " mode " +
                     std::to_string(int(c.mode)));
        ChooseUpToSelection(c.kind, c.mode, false);
        game::UnitSelectionManager* selection = Selection();
        ASSERT_NE(selection, nullptr);
        ASSERT_FALSE(selection->avaliableUnits.empty()) << "the starting unit of the kind is owned";
        auto kindType = GameInfo::CurrentGame->GetUnitType();
        // typeid on the object gives its exact type, so a unit of another kind in the list fails
        // here even though all share a base.
        for (auto& unit : selection->avaliableUnits) EXPECT_EQ(std::type_index(typeid(*unit)), kindType);
        game::UnitSelector* p1 = selection->player1.Get();
        ASSERT_TRUE(p1 && p1->selected);
        ASSERT_NE(At("Canvas/Player1/CardPlace")->GetComponentInChildren<game::UnitCard>(), nullptr);
        EXPECT_FALSE(At("Canvas/Player2")->IsActiveSelf());
        // A campaign battle takes its map from the saved progress, so the map chooser is offered
        // only in the other modes.
        EXPECT_EQ(At("Canvas/Map")->IsActiveSelf(), c.mode != GameMode::Battle);
        EXPECT_EQ(At("Canvas/ModeInfo/Campaign")->IsActiveSelf(), c.mode == GameMode::Battle);
        EXPECT_EQ(At("Canvas/ModeInfo/Custom")->IsActiveSelf(), c.mode == GameMode::CustomBattle);

        // Stays empty in a campaign battle, which later skips the comparison with
        // GameInfo::MapName.
        std::string mapName;
        if (c.mode != GameMode::Battle) {
            ASSERT_GE(selection->avaliableMaps.size(), 1u);
            Press("Canvas/Map/Next");
            game::MapSelector* map = selection->map.Get();
            ASSERT_TRUE(map && map->selected.map);
            // Next moves from index 0 to 1; with a single map it wraps round to 0.
            EXPECT_EQ(map->arrID, selection->avaliableMaps.size() > 1 ? 1 : 0);
            mapName = map->selected.map->GetName();
            ASSERT_NE(At("Canvas/Map/CardPlace")->GetComponentInChildren<game::MapCard>(), nullptr);
        }
        if (c.mode == GameMode::CustomBattle) {
            // Each side starts with one unit, so two presses give blue 3 and four presses give red
            // 5. The different totals would expose swapped sides.
            for (int i = 0; i < 2; ++i) Press("Canvas/ModeInfo/Custom/Blue/More");
            for (int i = 0; i < 4; ++i) Press("Canvas/ModeInfo/Custom/Red/More");
        }
        // Copied before the press, because the selector goes away with its scene when the battle
        // loads.
        const std::string unitName = p1->selected->FileName;
        Press("Canvas/Fight");
        ASSERT_EQ(world->ActiveSceneName(), "BattleScene");
        EXPECT_EQ(GameInfo::VehicleNameP1, unitName);
        EXPECT_EQ(GameInfo::VehicleNameP2, "");
        if (!mapName.empty()) EXPECT_EQ(GameInfo::MapName, mapName);
        if (c.mode == GameMode::CustomBattle) {
            ASSERT_TRUE(GameInfo::NextGameForces);
            // All chosen units of a side arrive together, in a single wave.
            ASSERT_EQ(GameInfo::NextGameForces->Blue.size(), 1u);
            ASSERT_EQ(GameInfo::NextGameForces->Red.size(), 1u);
            EXPECT_EQ(GameInfo::NextGameForces->Blue[0].UnitHardness.size(), 3u);
            EXPECT_EQ(GameInfo::NextGameForces->Red[0].UnitHardness.size(), 5u);
        }
        Step(5);
        ASSERT_NE(game::BattleManager::Instance, nullptr);
        EXPECT_EQ(GameInfo::gameType, c.kind);
        EXPECT_EQ(GameInfo::gameMode, c.mode);
        // Back through the pause menu for the next case.
        ASSERT_NE(game::PauseManager::Instance, nullptr);
        // Pausing sets the time scale to 0. The scale is global and would outlast the scene, so
        // the way back to the menu has to restore it to 1, as checked at the end of the pass.
        game::PauseManager::Instance->Pause(true);
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        engine::GameObject* menu = game::PauseManager::Instance->PauseMenu.Get();
        ASSERT_NE(menu, nullptr);
        menu->Find("Window/Menu")->GetComponent<engine::Button>()->Click();
        Step(2);
        ASSERT_EQ(world->ActiveSceneName(), "MainMenu");
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
}

TEST_F(MenuFlow, TwoPlayersReachAShipsBattleAsOpponentsOrAllies) {
    Boot();
    // Opponents come first on purpose: that pass leaves PlayersInOneTeam false, so the second
    // visit proves that the screen sets it back to allies.
    for (bool opponents : {true, false}) {
        SCOPED_TRACE(opponents ? "opponents" : "allies");
        ChooseUpToSelection(GameType::Ships, GameMode::Battle, true);
        ASSERT_TRUE(At("Canvas/Player2")->IsActiveSelf());
        ASSERT_TRUE(At("Canvas/Sides")->IsActiveSelf());
        // Every visit starts with the players as allies.
        EXPECT_TRUE(GameInfo::PlayersInOneTeam);
        auto* sides = At("Canvas/Sides/Switch")->GetComponent<engine::Switch>();
        ASSERT_NE(sides, nullptr);
        if (opponents) {
            // The switch runs opposite to the setting: on means opponents, which makes
            // PlayersInOneTeam false.
            sides->SetIsOn(true);
            EXPECT_FALSE(GameInfo::PlayersInOneTeam);
            Press("Canvas/Sides/Allies");
            EXPECT_TRUE(GameInfo::PlayersInOneTeam) << "a side's name chooses it too";
            Press("Canvas/Sides/Opponents");
        }
        EXPECT_EQ(GameInfo::PlayersInOneTeam, !opponents);
        EXPECT_EQ(sides->isOn, opponents);
        game::UnitSelector* p2 = Selection()->player2.Get();
        ASSERT_TRUE(p2 && p2->selected);
        // A copy, since the selector does not outlive the selection scene.
        const std::string second = p2->selected->FileName;
        Press("Canvas/Fight");
        ASSERT_EQ(world->ActiveSceneName(), "BattleScene");
        EXPECT_EQ(GameInfo::gameType, GameType::Ships);
        EXPECT_EQ(GameInfo::playerMode, PlayerMode::Dual);
        EXPECT_EQ(GameInfo::PlayersInOneTeam, !opponents);
        EXPECT_EQ(GameInfo::VehicleNameP2, second);
        Step(3);
        // Leaves the battle directly through a scene switch, without the pause menu or a result
        // screen.
        game::SceneSwitch("MainMenu").LoadScene();
        Step(2);
    }
}

TEST_F(MenuFlow, BackPathsLeadToTheScreenBefore) {
    Boot();
    Press("Canvas/Main/KindTanks");
    Press("Canvas/Modes/Back");
    EXPECT_EQ(Target(), "Main");
    // A different kind is picked after going back, so the menus must accept a new choice over the
    // old one.
    Press("Canvas/Main/KindSoldiers");
    Press("Canvas/Modes/ModeSurvival");
    Press("Canvas/Players/Back");
    EXPECT_EQ(Target(), "Modes");
    Press("Canvas/Modes/ModeSurvival");
    Press("Canvas/Players/OnePlayer");
    ASSERT_EQ(world->ActiveSceneName(), "Selection");
    Press("Canvas/Back");
    ASSERT_EQ(world->ActiveSceneName(), "MainMenu");
    // Coming back from another scene opens the first panel, not the Players panel the visit left
    // from.
    EXPECT_EQ(Target(), "Main");
    Press("Canvas/Main/Shop");
    ASSERT_EQ(world->ActiveSceneName(), "ShopMenu");
    Press("Canvas/Back");
    ASSERT_EQ(world->ActiveSceneName(), "MainMenu");
}

TEST_F(MenuFlow, ReplayReloadsTheBattleWithTimeRunningAndTheSameChoices) {
    Boot();
    ChooseUpToSelection(GameType::Tanks, GameMode::Survival, false);
    Press("Canvas/Fight");
    Step(3);
    // Copied by value, because MapName is static and comparing it with itself after the restart
    // would prove nothing.
    const std::string map = GameInfo::MapName;
    // The restart is made from a paused battle, so time stands still when the scene reloads; the
    // checks below need both the time scale and the pause state to start afresh.
    game::PauseManager::Instance->Pause(true);
    game::PauseManager::Instance->PauseMenu->Find("Window/Restart")->GetComponent<engine::Button>()->Click();
    Step();
    EXPECT_EQ(world->ActiveSceneName(), "BattleScene");
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(GameInfo::gameMode, GameMode::Survival);
    EXPECT_EQ(GameInfo::MapName, map);
    Step(3);
    ASSERT_NE(game::PauseManager::Instance, nullptr);
    EXPECT_FALSE(game::PauseManager::Instance->GameIsPaused());
}

/// One trip: the main menu, a campaign battle won at once, the result screen's "Menu".
class RoundTrips : public MenuFlow {
protected:
    // Leaves the world back at the main menu, so trips can be chained. A failed ASSERT ends only
    // this function, so a caller that goes on afterwards should look at HasFatalFailure.
    void Trip() {
        ChooseUpToSelection(GameType::Tanks, GameMode::Battle, false);
        Press("Canvas/Fight");
        ASSERT_EQ(world->ActiveSceneName(), "BattleScene");
        Step(5);
        ASSERT_NE(game::BattleManager::Instance, nullptr);
        // Teams are indexed by number, with the player in 1 and the enemies in 2, so at least
        // three entries must exist before the lines below read them.
        ASSERT_GE(game::BattleManager::AllTeams.size(), 3u);
        ASSERT_FALSE(game::BattleManager::AllTeams[1]->TeamList.empty())
            << "the player's tank is on the field";
        ASSERT_FALSE(game::BattleManager::AllTeams[2]->TeamList.empty()) << "the enemies are on the field";
        // The winner is written by hand before the end is requested, so the battle closes as a
        // victory without a fight.
        GameInfo::battleStats.TeamWinner = 1;
        game::BattleManager::Instance->EndAfterSomeTime();
        game::BattleStatsCounter* result = nullptr;
        // The result screen opens after a delay, so the loop steps until it appears and gives up
        // after 200 steps instead of hanging.
        for (int i = 0; i < 200 && !result; ++i) {
            Step();
            result = world->FindObjectOfType<game::BattleStatsCounter>();
        }
        ASSERT_NE(result, nullptr) << "the result screen opens";
        Step(2);
        EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the end of the battle stops time";
        ASSERT_TRUE(result->ButtonMenu);
        result->ButtonMenu->GetComponent<engine::Button>()->Click();
        Step();
        // A win that raised the player's level shows the level-up room on the way: the main menu
        // sends the player on at once.
        Step();
        if (world->ActiveSceneName() == "OnePlayScene") Press("Canvas/NewLevel/Back");
        ASSERT_EQ(world->ActiveSceneName(), "MainMenu");
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        Step(2);
        EXPECT_EQ(Target(), "Main");
    }
};

// Repeats the trip in one process to catch anything that piles up: a second set of systems,
// objects left behind by a scene, or a win that is paid but not saved.
TEST_F(RoundTrips, TwentyTripsKeepOneSetOfSystemsSteadyObjectsAndSoundSaves) {
    Boot();
    game::SynchronizersBase* holder = game::SynchronizersBase::Instance;
    ASSERT_NE(holder, nullptr);
    size_t objectsAtMenu = 0, componentsAtMenu = 0;
    int lastCoins = holder->shopDataSynchronizer->gameProgressData.GetCoins();
    for (int trip = 1; trip <= 20; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip));
        Trip();
        // Without this a trip that broke off halfway would be followed by checks made in the wrong
        // scene.
        if (HasFatalFailure()) return;
        // The systems outlive scene changes, so each return to the main menu must find the
        // existing root and not add another.
        ASSERT_EQ(world->PersistentRoots().size(), 1u);
        EXPECT_EQ(world->PersistentRoots()[0]->name, "Systems");
        EXPECT_EQ(game::SynchronizersBase::Instance, holder);
        // The campaign level rises with each win, so later trips fight other maps: the menu the
        // player comes back to must still be the same size.
        if (trip == 2) {
            // The sizes are taken after the second trip, so things created once during the first
            // two do not count as growth. Trips 3 to 20 must then match them exactly.
            objectsAtMenu = engine::Object::LiveCount();
            componentsAtMenu = world->ComponentCount();
        } else if (trip > 2) {
            EXPECT_EQ(engine::Object::LiveCount(), objectsAtMenu);
            EXPECT_EQ(world->ComponentCount(), componentsAtMenu);
        }
        const int coins = holder->shopDataSynchronizer->gameProgressData.GetCoins();
        EXPECT_GT(coins, lastCoins) << "each win pays";
        lastCoins = coins;
        // The coins are read back from the file itself, since the holder's memory would look right
        // even if the save had failed.
        game::LoadResult file = game::SaveManager::Load(game::SaveManager::GameProgressDataPath());
        ASSERT_TRUE(file.Ok());
        // With exceptions turned off, broken text gives a value that is not an object, so the next
        // check fails cleanly instead of throwing.
        auto saved = nlohmann::json::parse(file.text, nullptr, false);
        ASSERT_TRUE(saved.is_object());
        // A missing key reads as -1, which cannot equal a balance that has just grown.
        EXPECT_EQ(saved.value("Coins", -1), coins);
    }
}

TEST_F(RoundTrips, ASecondGameInTheSameProcessKeepsItsOwnSystems) {
    Boot();
    ASSERT_NE(game::SynchronizersBase::Instance, nullptr);
    // Destroying the engine takes the holder with it, and Instance must become null. A pointer
    // left behind would make the second game use the systems of the first.
    world.reset();
    EXPECT_EQ(game::SynchronizersBase::Instance, nullptr);
    world = std::make_unique<engine::Engine>();
    // The scene files are installed per engine, so the new one needs them before Boot can load a
    // scene.
    engine::SceneFiles::Install(*world);
    Boot();
    ASSERT_EQ(world->PersistentRoots().size(), 1u);
    ASSERT_NE(game::SynchronizersBase::Instance, nullptr);
    // A whole trip shows that the second game's systems carry a battle, a result and a return, not
    // just a start.
    Trip();
    EXPECT_NE(game::SynchronizersBase::Instance, nullptr);
}

}  // namespace
