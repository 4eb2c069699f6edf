/*
 * Checks that the first manager created becomes the shared instance, accepts overlapping and null
 * clips, and gives the instance up when destroyed.
 */
#include "game/ui_fx/ui_fx_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

TEST(UiFxManager, TheFirstPlayerPlaysInterfaceSoundsOverEachOther) {
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    engine::Engine world;
    auto* first = world.CreateObject("Fx")->AddComponent<UiFxManager>();
    world.CreateObject("Fx 2")->AddComponent<UiFxManager>();
    ASSERT_EQ(UiFxManager::Instance, first);
    ASSERT_TRUE(first->stereo);
    auto click = engine::Resources::Load<engine::AudioClip>("Sounds/Click");
    ASSERT_TRUE(click);
    first->Play(click);
    first->Play(click);  // a second click does not cut the first one off
    EXPECT_TRUE(first->stereo->isPlaying());
    // A null clip must be accepted quietly, so callers need not check for a missing sound.
    first->Play(nullptr);
    first->click = click;
    first->Click();
    world.Destroy(first->gameObject());
    world.Step(0.02f);
    // The second manager is still alive here; the instance is cleared and does not pass on to it.
    EXPECT_EQ(UiFxManager::Instance, nullptr);
}

}  // namespace
}  // namespace game
