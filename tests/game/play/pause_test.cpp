// The pause of the battle scene, and the two panels that stop the game and must keep it stopped.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_results.h"
#include "game/battle/button_pause.h"
#include "game/battle/game_info.h"
#include "game/battle/global_canvas.h"
#include "game/battle/pause_manager.h"
#include "game/battle/respawn_manager.h"
#include "game/battle/team.h"
#include "game/units/tank_body.h"
#include "play_fixture.h"

using namespace play_test;
using game::GameMode;
using game::PlayerMode;

namespace {

struct Pausing : PlayFixture {
    // The press and the release get a frame each, so the key is seen going down once and is up
    // again before the next tap.
    void Tap(engine::KeyCode key) {
        engine::Input::PressKey(key);
        Frame(1);
        engine::Input::ReleaseKey(key);
        Frame(1);
    }
    game::PauseManager& Pause() const { return *game::PauseManager::Instance; }
    bool MenuShown() const {
        // An empty menu reference counts as not shown.
        engine::GameObject* menu = Pause().PauseMenu.Get();
        return menu && menu->IsActiveInHierarchy();
    }
    /// Every way a player has of pausing or resuming.
    void TryEveryControl() {
        Tap(engine::KeyCode::Escape);
        Tap(engine::KeyCode::Backspace);
        Pause().Pause(true);
        Pause().Resume();
        Pause().SetPause(false);
        // Find also returns hidden objects, so the button's SetPause is called even while a panel
        // hides the button. That tests the refusal behind the control and not just its visibility.
        if (engine::GameObject* b = Find("ButtonPause1"))
            if (auto* button = b->GetComponent<game::ButtonPause>()) button->SetPause(false);
        Frame(2);
    }
};

}  // namespace

TEST_F(Pausing, EscapeAndBackspacePauseWithTheMenuAndResume) {
    StartPlay(GameMode::Tutorial, PlayerMode::Single);
    Frame(2);
    // The second tap of a key undoes the first, so the round for Backspace starts from a running
    // game again.
    for (engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Backspace}) {
        Tap(key);
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        EXPECT_TRUE(Pause().GameIsPaused());
        EXPECT_TRUE(MenuShown());
        EXPECT_FALSE(Shown("ButtonPause1"));
        Tap(key);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        EXPECT_FALSE(MenuShown());
        EXPECT_TRUE(Shown("ButtonPause1"));
    }
}

TEST_F(Pausing, TheRespawnPanelKeepsTheGameStoppedUntilItCloses) {
    StartData();
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, game::InputScheme::Touch, game::InputScheme::Touch,
              OneIdleRed());
    Frame(3);
    ASSERT_TRUE(Player1Tank());
    Player1Tank()->ReduceHP(1000, -1);
    Frame(1);
    game::RespawnManager* panel = game::GlobalCanvas::Instance->RespawnPanel.Get();
    ASSERT_TRUE(panel && panel->gameObject()->IsActiveSelf());
    // Taken once the panel is open. The controls below step six frames, and with a time scale of 0
    // these add nothing, so the two times can be compared exactly.
    const double gameTime = engine::Time::time;

    TryEveryControl();
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "no control sets the game running behind the panel";
    EXPECT_EQ(engine::Time::time, gameTime);
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(Shown("ButtonPause1"));
    EXPECT_TRUE(panel->gameObject()->IsActiveSelf());
    EXPECT_TRUE(Pause().GameIsHeld());

    // Ten gems are more than the first revive costs, so the price cannot be what keeps the panel
    // open.
    SetGems(10);
    panel->ReviveForGems();
    Frame(2);
    EXPECT_FALSE(Pause().GameIsHeld()) << "the revive lets the game go";
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(Shown("ButtonPause1"));
    Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(MenuShown()) << "the player may pause again";
}

TEST_F(Pausing, TheResultScreenKeepsTheGameStoppedAndTheBattleEndsOnce) {
    StartData();
    int ends = 0;
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, game::InputScheme::Touch, game::InputScheme::Touch,
              OneIdleRed());
    Frame(3);
    // The hook is read after three frames, when the canvas has set it. The wrapper counts a call
    // and then passes it on, because without canvasEnd the end menu would not appear.
    auto canvasEnd = game::BattleHooks::EndBattle;
    ASSERT_TRUE(canvasEnd);
    game::BattleHooks::EndBattle = [&ends, canvasEnd] {
        ++ends;
        canvasEnd();
    };
    for (auto& unit : game::BattleManager::GetMyTeam(2)->TeamList)
        if (unit) unit->GetComponent<game::UnitBody>()->ReduceHP(1000, 1);
    // 150 frames of 0.02 s are three seconds, enough for the tick and the one second of delay.
    Frame(150);  // the tick finds red beaten; the end menu comes a second later
    ASSERT_EQ(ends, 1);
    ASSERT_TRUE(Shown("EndMenu"));
    // SetUp empties LastPayout, so 1 means that this battle was paid out once.
    EXPECT_EQ(game::BattleStatsCounter::LastPayout.counts, 1);
    const double gameTime = engine::Time::time;

    TryEveryControl();
    // Another three seconds, as long as the first ending needed, give a second ending the time to
    // show itself in the counters.
    Frame(150);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(engine::Time::time, gameTime) << "the battle does not go on behind the menu";
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(Shown("EndMenu"));
    EXPECT_EQ(ends, 1) << "the ending does not fire again";
    EXPECT_EQ(game::BattleStatsCounter::LastPayout.counts, 1);
}
