// The battle's panels with keys and a controller alone: the pause menu and its controls panel,
// the respawn panel and the result screen each take the focus frame on their main control, the
// arrows or the pad move it, Enter or A presses it, Escape or B goes back.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ads/ads_greenhouse.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/game_info.h"
#include "game/battle/global_canvas.h"
#include "game/battle/pause_manager.h"
#include "game/battle/respawn_manager.h"
#include "game/ui_fx/menu_navigator.h"
#include "game/units/tank_body.h"
#include "play_fixture.h"

using namespace play_test;
using engine::GamepadButton;
using engine::KeyCode;
using game::GameMode;
using game::PlayerMode;

namespace {

// Presses keys and pad buttons as a player would and reads the outcome from the scene's
// MenuNavigator, naming controls by their object names.
struct BattleKeys : PlayFixture {
    // One frame with the key down and one with it up. The second frame lets the release register,
    // so tapping the same key twice counts as two presses.
    void Tap(KeyCode key) {
        engine::Input::PressKey(key);
        Frame(1);
        engine::Input::ReleaseKey(key);
        Frame(1);
    }
    // The same for a button of controller 0.
    void Pad(GamepadButton button) {
        engine::Input::PressGamepadButton(0, button);
        Frame(1);
        engine::Input::ReleaseGamepadButton(0, button);
        Frame(1);
    }
    // Gives an empty string both when there is no navigator and when nothing has the focus.
    std::string Focused() const {
        game::MenuNavigator* nav = world->FindObjectOfType<game::MenuNavigator>();
        engine::Selectable* s = nav ? nav->focused.Get() : nullptr;
        return s ? s->gameObject()->name : "";
    }
    /// The focus frame is drawn, on the focused control.
    bool FrameOnFocus() const {
        game::MenuNavigator* nav = world->FindObjectOfType<game::MenuNavigator>();
        engine::GameObject* frame = nav ? nav->focusFrame.Get() : nullptr;
        engine::Selectable* s = nav ? nav->focused.Get() : nullptr;
        // The frame has to be a child of the focused control and visible through all its parents;
        // one left behind on an earlier control does not count.
        return frame && s && frame->GetParent() == s->gameObject() && frame->IsActiveInHierarchy();
    }
    // A key to tap and the control that must have the focus after it.
    struct Step {
        KeyCode key;
        const char* focused;
    };
    // Each step starts from the focus the previous one left, so the order of the list is the route
    // through the panel.
    void Walk(std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string("then ") + s.focused);
            Tap(s.key);
            EXPECT_EQ(Focused(), s.focused);
        }
    }
};

}  // namespace

// Covers the different ways out of the pause menu: B closes only the panel in front, while Escape
// from the controls panel closes everything and resumes.
TEST_F(BattleKeys, ThePauseMenuAndItsControlsPanelAreWalkedWithKeysAlone) {
    StartPlay(GameMode::Tutorial, PlayerMode::Single, game::InputScheme::KeyboardMouse);
    Frame(2);
    EXPECT_EQ(Focused(), "") << "no focus while the battle runs: the keys drive";
    Tap(KeyCode::Escape);
    ASSERT_TRUE(game::PauseManager::Instance->GameIsPaused());
    EXPECT_EQ(Focused(), "Resume") << "the pause menu opens with its focus on Resume";
    EXPECT_TRUE(FrameOnFocus());
    // Down stops at the last control, so Menu appears twice in a row, whereas Tab wraps from Menu
    // round to Resume. The route ends on Controls because the next tap presses it.
    Walk({{KeyCode::DownArrow, "Controls"},
          {KeyCode::DownArrow, "Restart"},
          {KeyCode::DownArrow, "Menu"},
          {KeyCode::DownArrow, "Menu"},
          {KeyCode::UpArrow, "Restart"},
          {KeyCode::Tab, "Menu"},
          {KeyCode::Tab, "Resume"},
          {KeyCode::DownArrow, "Controls"}});
    Tap(KeyCode::Return);
    ASSERT_TRUE(Shown("ControlsPanel"));
    EXPECT_EQ(Focused(), "Back") << "the controls panel takes the focus";
    const std::string text = Find("ControlsPanel")->Find("Window/Body")->GetComponent<engine::Text>()->text;
    EXPECT_NE(text.find("W"), std::string::npos) << text;
    // Back is the panel's only stop: Down must not slip through to the pause menu lying behind it.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Back") << "the focus stays inside the panel in front";
    Pad(GamepadButton::B);
    EXPECT_FALSE(Shown("ControlsPanel"));
    EXPECT_TRUE(game::PauseManager::Instance->GameIsPaused()) << "B backs out of the panel only";
    // Closing the panel puts the focus on Resume, not on the Controls entry that opened it, so a
    // single A then continues the battle.
    EXPECT_EQ(Focused(), "Resume");
    Pad(GamepadButton::A);
    EXPECT_FALSE(game::PauseManager::Instance->GameIsPaused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    // A controller pauses with Start, and B resumes.
    Pad(GamepadButton::Start);
    ASSERT_TRUE(game::PauseManager::Instance->GameIsPaused());
    Pad(GamepadButton::B);
    EXPECT_FALSE(game::PauseManager::Instance->GameIsPaused());
    // Escape from the controls panel resumes the game and closes both.
    Tap(KeyCode::Escape);
    // The menu opens on Resume each time, so one Down is enough to reach Controls.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(Shown("ControlsPanel"));
    Tap(KeyCode::Escape);
    EXPECT_FALSE(game::PauseManager::Instance->GameIsPaused());
    EXPECT_FALSE(Shown("ControlsPanel"));
}

// Kills the player with 5 gems in hand so that the respawn panel opens, then pays for the revival
// with the keyboard.
TEST_F(BattleKeys, TheRespawnPanelIsWalkedWithKeysAndEnterRevives) {
    StartData();
    world->CreateObject("Ads")->AddComponent<game::AdsGreenhouse>();
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, game::InputScheme::KeyboardMouse,
              game::InputScheme::KeyboardArrows, OneIdleRed());
    Frame(3);
    SetGems(5);
    ASSERT_TRUE(Player1Tank());
    // Far more damage than needed, so that this one hit kills.
    Player1Tank()->ReduceHP(1000, -1);
    Frame(2);
    ASSERT_TRUE(Shown("RespawnPanel"));
    EXPECT_EQ(Focused(), "ButtonGems");
    EXPECT_TRUE(FrameOnFocus());
    // Goes to the ads button and back, leaving the focus on the gems button for the Return below.
    Walk({{KeyCode::RightArrow, "ButtonAds"}, {KeyCode::LeftArrow, "ButtonGems"}});
    Tap(KeyCode::Escape);
    EXPECT_TRUE(Shown("RespawnPanel")) << "a stray Escape does not give the battle up";
    Tap(KeyCode::Return);
    EXPECT_FALSE(Shown("RespawnPanel"));
    // The revival costs 2 gems: 5 - 2 = 3.
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    Frame(3);
    EXPECT_TRUE(Player1Tank()) << "Enter revived the player";
}

// A win opens the screen on Next, a defeat on Menu. The result is written straight into the battle
// statistics, so no battle has to be fought.
TEST_F(BattleKeys, TheResultScreenOpensOnNextBattleOrMenuAndEnterLeaves) {
    struct Case {
        int winner;
        const char* first;
    };
    for (Case c : {Case{1, "ButtonNext"}, Case{2, "ButtonMenu"}}) {
        SCOPED_TRACE("winner " + std::to_string(c.winner));
        // Rebuilds the fixture by hand so that the second case does not start in the main menu
        // where the first one ended.
        TearDown();
        SetUp();
        StartData();
        world->CreateObject("Ads")->AddComponent<game::AdsGreenhouse>();
        game::GameInfo::SetGameMode(GameMode::Battle);
        game::GameInfo::playerMode = PlayerMode::Single;
        StartCanvasOnly();
        Frame(2);
        game::GameInfo::battleStats.TimePlayed = 60;
        game::GameInfo::battleStats.TeamWinner = c.winner;
        game::BattleHooks::EndBattle();
        Frame(1);
        EXPECT_EQ(Focused(), c.first);
        EXPECT_TRUE(FrameOnFocus());
        // Only for the win, where the route goes from Next to Menu and back.
        if (c.winner == 1) Walk({{KeyCode::LeftArrow, "ButtonMenu"}, {KeyCode::RightArrow, "ButtonNext"}});
        // Down from the double button lands on Next after a win but on Restart after a defeat, not
        // on the Menu button where that screen opened.
        Walk({{KeyCode::UpArrow, "ButtonDouble"},
              {KeyCode::DownArrow, c.winner == 1 ? "ButtonNext" : "ButtonRestart"}});
        Tap(KeyCode::Escape);
        EXPECT_TRUE(Shown("EndMenu")) << "Escape neither pauses nor leaves the result screen";
        // Time still stands, so Escape has not resumed the battle behind the screen.
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        // Both branches end on Menu: after a win Left leads there from Next, after a defeat from
        // Restart.
        if (c.winner == 1)
            Tap(KeyCode::LeftArrow);
        else
            Walk({{KeyCode::LeftArrow, "ButtonMenu"}});
        // Pressed by hand instead of with Tap, so the scene name is read after a single frame.
        engine::Input::PressKey(KeyCode::Return);
        Frame(1);
        engine::Input::ReleaseKey(KeyCode::Return);
        EXPECT_EQ(world->ActiveSceneName(), "MainMenu") << "Enter on Menu goes to the main menu";
    }
}
