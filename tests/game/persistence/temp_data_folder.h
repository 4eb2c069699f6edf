#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/render/quality_settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "game/persistence/empty_encoding.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/progress_events.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/unit_synchronizer.h"

namespace game::testing {

/// The test data folder; its "units" hold the fixture definitions (two tanks, a ship, a soldier).
inline std::string TestDataFolder() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string();
}

/// The fixture definitions, read from the test data folder (the resource root is restored after).
inline std::vector<std::shared_ptr<Unit>> FixtureUnits() {
    engine::Resources::SetRoot(TestDataFolder());
    auto units = UnitSynchronizer::LoadCatalogue("units");
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    return units;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// A fresh, empty persistent data folder for one test, with the identity cipher, the fixture unit
/// catalogue and no hooks; everything is put back afterwards.
class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/skirmish-save-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        quiet = std::make_unique<engine::LogCapture>();
        root = pattern;
        engine::Files::SetPersistentDataPath(root);
        SaveManager::CipherType = std::make_shared<EmptyEncoding>();
        SaveManager::ForgetLeftAlone();
        UnitSynchronizer::Catalogue = [] { return FixtureUnits(); };
        GameProgressData::GameInit = nullptr;
        ProgressEvents::Clear();
    }
    void TearDown() override {
        world.reset();
        engine::Files::SetFaultHook({});
        engine::Files::SetPersistentDataPath("");
        SaveManager::CipherType = std::make_shared<EmptyEncoding>();
        SaveManager::ForgetLeftAlone();
        UnitSynchronizer::Catalogue = nullptr;
        GameProgressData::GameInit = nullptr;
        engine::QualitySettings::Reset();
        ProgressEvents::Clear();
        std::error_code ec;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root, ec);
        quiet.reset();
    }
    std::string File(const std::string& name) const { return root + name; }

    /// Starts the game's data: a world with the synchronizer holder, loaded.
    SynchronizersBase* Start() {
        world.reset();
        world = std::make_unique<engine::Engine>();
        world->CreateObject("Data")->AddComponent<SynchronizersBase>();
        return SynchronizersBase::Instance;
    }
    /// Ends the run: the world and its holder go.
    void Quit() { world.reset(); }

    std::string root;
    std::unique_ptr<engine::Engine> world;
    std::unique_ptr<engine::LogCapture> quiet;  // keeps the expected load lines off the test output
};

}  // namespace game::testing
