/*
 * Gives reward tests a data folder, a clock they control and a small chest catalogue. SetUp
 * installs the clock and the catalogue, so both are ready before a test calls Start. The short
 * accessors read the running game's synchronizers, and RestartAfter lets time pass while the game
 * is closed.
 */
#pragma once

#include <limits>
#include <memory>

#include "engine/core/clock.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/chest.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/daily_prize_synchronizer.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/temp_data_folder.h"

namespace game::testing {

/// A fresh data folder with a fixed clock and three code-made chests (Wooden 1000 s, Lazurite
/// 3600 s, Sapphire 7200 s, IDs 1 to 3).
class RewardFolder : public TempDataFolder {
public:
    static constexpr int64_t T0 = 1'800'000'000;  // 2027-01-15

    void SetUp() override {
        TempDataFolder::SetUp();
        clock = std::make_unique<engine::ScopedClock>(T0);
        wooden = MakeChest("Wooden", 1, ChestType::Wooden, 1000);
        lazurite = MakeChest("Lazurite", 2, ChestType::Lazurite, 3600);
        sapphire = MakeChest("Sapphire", 3, ChestType::Sapphire, 7200);
        // The lambda returns the fixture's own shared pointers, so a test can pass the same chest
        // objects that the catalogue lists. It captures this and must not outlive the fixture.
        ChestsSynchronizer::Catalogue = [this] { return ChestsData::Catalogue{wooden, lazurite, sapphire}; };
    }
    void TearDown() override {
        // The base teardown runs first, while the clock and the catalogue are still in place.
        TempDataFolder::TearDown();
        ChestsSynchronizer::Catalogue = nullptr;
        // This fixture never sets the achievement catalogue; clearing it covers tests that do.
        AchievementSynchronizer::Catalogue = nullptr;
        clock.reset();
    }
    static std::shared_ptr<Chest> MakeChest(const char* name, int id, ChestType type, int seconds) {
        auto chest = std::make_shared<Chest>();
        chest->SetPath(std::string("Chests/") + name);
        chest->saveable.ID = id;
        chest->Name = std::string("Chest.") + name;
        chest->chestType = type;
        chest->timeToOpen = seconds;
        return chest;
    }
    // These accessors dereference the current Instance, so they are valid only between Start and
    // Quit.
    ChestsSynchronizer& Chests() { return *SynchronizersBase::Instance->chestsSynchronizer; }
    DailyPrizeSynchronizer& Daily() { return *SynchronizersBase::Instance->dailyPrizeSynchronizer; }
    int Coins() { return SynchronizersBase::Instance->shopDataSynchronizer->gameProgressData.GetCoins(); }
    int Gems() { return SynchronizersBase::Instance->shopDataSynchronizer->gameProgressData.GetGems(); }
    /// Quits, moves the clock, starts again: a player closing and reopening the game.
    void RestartAfter(int64_t seconds) {
        // The clock moves after Quit, so the closed game can't notice the step and the next start
        // has to work it out from the saved records.
        Quit();
        clock->Advance(seconds);
        Start();
    }

    std::unique_ptr<engine::ScopedClock> clock;
    std::shared_ptr<Chest> wooden, lazurite, sapphire;
};

}  // namespace game::testing
