// The moment a battle picture is taken always comes, or the wait gives up with a reason.

#include "game/battle/screenshot_moment.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_results.h"
#include "game/battle/pause_manager.h"
#include "game/battle/team.h"
#include "game/units/unit_body.h"
#include "play_fixture.h"

using namespace play_test;
using game::GameMode;
using game::PlayerMode;

namespace {
struct Screenshot : PlayFixture {};
}  // namespace

TEST_F(Screenshot, ABattleThatEndsFirstIsPicturedOnItsResultScreen) {
    StartData();
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, game::InputScheme::Touch, game::InputScheme::Touch,
              OneIdleRed());
    Frame(3);
    // Destroys the whole red side before the wait begins, so the battle ends long before the 25
    // seconds asked for. An entry in the list can be empty, hence the check.
    for (auto& unit : game::BattleManager::GetMyTeam(2)->TeamList)
        if (unit) unit->GetComponent<game::UnitBody>()->ReduceHP(1000, -1);
    // StepToScreenshot runs the frames itself, so no Frame call is needed for the end menu to
    // appear.
    game::ScreenshotMoment moment = game::StepToScreenshot(*world, 25.0);
    EXPECT_TRUE(moment.reached);
    EXPECT_TRUE(moment.onResultScreen);
    EXPECT_LT(moment.gameSeconds, 5.0);
    EXPECT_TRUE(Shown("EndMenu"));
    EXPECT_EQ(game::BattleStatsCounter::LastPayout.counts, 1) << "the result screen has counted";
}

TEST_F(Screenshot, ABattleStillFoughtIsPicturedAtTheAskedTime) {
    StartPlay(GameMode::Tutorial, PlayerMode::Dual);
    game::ScreenshotMoment moment = game::StepToScreenshot(*world, 5.0);
    EXPECT_TRUE(moment.reached);
    EXPECT_FALSE(moment.onResultScreen);
    // Time moves in steps of 0.02 seconds, so the stop may be one step off; the extra 0.001 allows
    // for rounding.
    EXPECT_NEAR(moment.gameSeconds, 5.0, 0.021);
    EXPECT_FALSE(Shown("EndMenu"));
}

TEST_F(Screenshot, GameTimeThatStandsStillGivesUpWithAReason) {
    StartPlay(GameMode::Tutorial, PlayerMode::Single);
    Frame(2);
    // With the game paused the second second of game time never comes, and only the limit inside
    // StepToScreenshot can end the wait.
    game::PauseManager::Instance->Pause(true);
    game::ScreenshotMoment moment = game::StepToScreenshot(*world, 2.0);
    EXPECT_FALSE(moment.reached);
    EXPECT_NE(moment.why.find("stood still"), std::string::npos) << moment.why;
}
