// Scene changes from the game's own code: time runs again, and "Restart" means the scene now
// active.

#include "game/battle/scene_switch.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/battle/button_goto_scene.h"
#include "game/battle/pause_manager.h"

namespace game {
namespace {

// The engine's scene loader is replaced by one that builds two tiny scenes in code and notes each
// requested name, so the tests can follow scene changes without scene files.
class Switching : public ::testing::Test {
protected:
    void SetUp() override {
        world.SetSceneLoader([this](engine::Engine& w, const std::string& name) {
            // Noted on each load, so loading the same scene twice leaves two entries; that is how
            // a restart is told from no load.
            loads.push_back(name);
            if (name == "Arena") w.CreateObject("Pause")->AddComponent<PauseManager>();
            if (name == "Menu")
                w.CreateObject("Go")
                    ->AddComponent<engine::Button>()
                    ->gameObject()
                    ->AddComponent<ButtonGotoScene>()
                    ->SceneName = "Arena";
            return true;
        });
    }
    // The time scale is static and outlives the engine, so a test that stopped time must not hand
    // that on to the next.
    void TearDown() override { engine::Time::timeScale = 1.0f; }
    engine::Engine world;
    std::vector<std::string> loads;
};

TEST_F(Switching, RestartReloadsTheActiveSceneAndKeepsTheNameItStoodFor) {
    ASSERT_TRUE(world.LoadSceneNow("Arena"));
    world.Step(0.02f);
    engine::Time::timeScale = 0.0f;
    SceneSwitch again("Restart");
    again.LoadScene();
    EXPECT_EQ(again.SceneName, "Arena");
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "time runs before the scene is left";
    world.Step(0.02f);
    // The second entry is checked after a Step, which gives the requested change a frame to
    // happen.
    EXPECT_EQ(loads, (std::vector<std::string>{"Arena", "Arena"}));
}

TEST_F(Switching, LeavingAPausedBattleResumesItFirst) {
    ASSERT_TRUE(world.LoadSceneNow("Arena"));
    world.Step(0.02f);
    ASSERT_NE(PauseManager::Instance, nullptr);
    PauseManager::Instance->Pause(false);
    ASSERT_TRUE(PauseManager::Instance->GameIsPaused());
    // The pause state and the time scale are checked before the next Step, so it is LoadScene
    // itself that must resume the battle.
    SceneSwitch("Menu").LoadScene();
    EXPECT_FALSE(PauseManager::Instance->GameIsPaused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    world.Step(0.02f);
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
    // The menu's button leads to its scene.
    world.Find("Go")->GetComponent<engine::Button>()->Click();
    world.Step(0.02f);
    EXPECT_EQ(world.ActiveSceneName(), "Arena");
}

}  // namespace
}  // namespace game
