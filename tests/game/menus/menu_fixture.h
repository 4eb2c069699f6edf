#pragma once

// The shipped game from its first scene, headless, with a fresh save folder: tests press the
// menus' buttons by their object paths and step frames as the window loop would.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_files.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/battle/game_info.h"
#include "game/control/input/player_input_settings.h"
#include "game/runtime/dont_destroy_on_load.h"
#include "game/shipped_data.h"

namespace menu_test {

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped.Enter("skirmish-menus"));
        engine::Random::InitState(11);
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Time::timeScale = 1.0f;
        game::GameInfo::ResetToDefaults();
        game::PlayerInputSettings::Reset();
        world = std::make_unique<engine::Engine>();
        engine::SceneFiles::Install(*world);
    }
    void TearDown() override {
        world.reset();
        engine::Tweens::KillAll();
        engine::Time::timeScale = 1.0f;
        game::GameInfo::ResetToDefaults();
        game::PlayerInputSettings::Reset();
        shipped.Leave();
    }

    /// Frames as the window loop runs them: input and layout, then the world.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::EventSystem::BeginFrame(engine::Time::fixedDeltaTime);
            world->Step(engine::Time::fixedDeltaTime);
        }
    }

    /// From the first scene to the main menu, as ./run starts.
    void Boot() {
        ASSERT_TRUE(world->LoadSceneNow(engine::SceneFiles::FirstScene()));
        Step(2);
        ASSERT_EQ(world->ActiveSceneName(), "MainMenu");
    }

    /// An object of the scene by its path from a root ("Canvas/Main/KindShips"), active or not.
    engine::GameObject* At(const std::string& path) const {
        size_t slash = path.find('/');
        std::string head = path.substr(0, slash);
        for (const auto* roots : {&world->SceneRoots(), &world->PersistentRoots()})
            for (auto& root : *roots)
                if (root->name == head)
                    return slash == std::string::npos ? root.get() : root->Find(path.substr(slash + 1));
        return nullptr;
    }

    /// Clicks the button at a path as a tap would, then lets the frame end (a scene change
    /// asked for by the click is carried out).
    void Press(const std::string& path) {
        engine::GameObject* o = At(path);
        ASSERT_NE(o, nullptr) << path << " in " << world->ActiveSceneName();
        ASSERT_TRUE(o->IsActiveInHierarchy()) << path << " is not shown";
        auto* button = o->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsInteractable()) << path;
        const std::string before = world->ActiveSceneName();
        button->Click();
        Step();
        // A new scene gets its first frame before anyone can tap it.
        if (world->ActiveSceneName() != before) Step();
    }

    test_support::ShippedData shipped;
    std::unique_ptr<engine::Engine> world;
    engine::LogCapture quiet;
};

}  // namespace menu_test
