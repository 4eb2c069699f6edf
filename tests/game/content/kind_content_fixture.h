#pragma once

// One unit kind's shipped content for battle tests, headless: a fresh save folder, a fixed seed
// and quiet logs for each case, and a bare battlefield with the kind's real object pool.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/resources/instantiate.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/game_info.h"
#include "game/runtime/coroutiner.h"
#include "game/runtime/dont_destroy_on_load.h"
#include "game/shipped_data.h"

namespace content_test {

class KindContent : public ::testing::Test {
protected:
    KindContent(game::GameType kind, std::string folder) : kind(kind), folder(std::move(folder)) {}

    void SetUp() override {
        ASSERT_TRUE(shipped.Enter(folder));
        engine::Random::InitState(7);
        FreshProcess();
        minigame = game::AbstractMinigame::GetGameByType(kind);
    }
    void TearDown() override {
        FreshProcess();
        engine::Time::timeScale = 1.0f;
        game::GameInfo::ResetToDefaults();
        shipped.Leave();
    }

    /// The persistent objects of the first scene are kept once per process; each world here is a
    /// new start of the game, so it must bring its own.
    static void FreshProcess() { game::DontDestroyOnLoad::instances.clear(); }

    test_support::ShippedData shipped;
    std::shared_ptr<game::AbstractMinigame> minigame;
    engine::LogCapture quiet;

private:
    game::GameType kind;
    std::string folder;
};

/// A bare battlefield: the kind's real object pool and the delayed-action runner, no map.
class KindField : public KindContent {
protected:
    using KindContent::KindContent;

    void SetUp() override {
        KindContent::SetUp();
        if (HasFatalFailure()) return;
        world = std::make_unique<engine::Engine>();
        engine::Physics2D::queriesStartInColliders = false;
        world->CreateObject("Coroutiner")->AddComponent<game::Coroutiner>();
        ASSERT_NE(engine::Instantiate(minigame->GetPool()), nullptr);
    }
    void TearDown() override {
        world.reset();
        KindContent::TearDown();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(engine::Time::fixedDeltaTime);
    }

    std::unique_ptr<engine::Engine> world;
};

}  // namespace content_test
