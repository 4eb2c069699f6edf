// The save files' ground is laid before any scene: the cipher, the one-copy lock, the leftovers
// of interrupted writes; and a first scene that fails to load leaves every save as it was.

#include "game/persistence/data_layer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/resources/resources.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/game_info.h"
#include "game/persistence/caesar.h"
#include "game/persistence/temp_data_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::WriteText;

// The tests share this fixture's clean-up, because SetUp, the asset root and GameInfo are
// process-wide state that a test would otherwise hand on to the next one.
class DataLayerTest : public testing::TempDataFolder {
protected:
    // This override hides the base TearDown, so it calls it explicitly, and last, once the data
    // layer has been released.
    void TearDown() override {
        DataLayer::Release();
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        GameInfo::ResetToDefaults();
        // The path is still set here when a case stopped before its own clean-up.
        if (!assets.empty()) fs::remove_all(assets);
        TempDataFolder::TearDown();
    }
    /// Every file under the data folder with its bytes.
    std::map<std::string, std::string> Saves() const {
        // Full paths are the keys, so comparing two of these maps shows a file added, removed or
        // changed. The lock file is left out because it is not a save. Directories are not
        // recorded.
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().filename() != "skirmish.lock")
                files[e.path().string()] = ReadText(e.path());
        return files;
    }
    /// The shipped assets with the scene list and the first scene replaced.
    void BrokenAssets(const std::string& buildList, const std::string& mainMenu) {
        // mkdtemp writes the chosen name into this array, so it has to be writable and can't be a
        // pointer to a literal.
        char pattern[] = "/tmp/skirmish-assets-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        assets = pattern;
        const fs::path shipped = engine::Resources::DefaultRoot();
        // Each top-level entry is linked rather than copied. The scenes folder is left out so that
        // a real one can take its place and hold the replaced files. remove_all deletes links
        // without following them, so the shipped assets survive the clean-up.
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "scenes")
                fs::create_directory_symlink(e.path(), assets / e.path().filename());
        fs::create_directories(assets / "scenes");
        // The battle scene stays the shipped one, which leaves the list and the first scene as the
        // sole differences.
        fs::create_symlink(shipped / "scenes" / "BattleScene.json", assets / "scenes" / "BattleScene.json");
        WriteText((assets / "scenes" / "build.json").string(), buildList);
        WriteText((assets / "scenes" / "MainMenu.json").string(), mainMenu);
        engine::Resources::SetRoot(assets.string());
    }
    fs::path assets;
};

// Temporary files must go from both the data folder and its Units folder, while a finished record
// keeps its bytes, even ones that are no valid record.
TEST_F(DataLayerTest, SettlesTheCipherAndClearsWhatInterruptedWritesLeft) {
    ASSERT_TRUE(engine::Files::CreateDirectory(root + "/Units"));
    WriteText(File("/gprgs.png.Xy12Ab.tmp"), "half a record");
    WriteText(File("/Units/Alpha.vrkfx.Q1w2E3.tmp"), "half a unit");
    WriteText(File("/stngs.png"), "kept");
    std::string message;
    ASSERT_EQ(DataLayer::SetUp(message), DataLayer::Status::Ready) << message;
    EXPECT_NE(dynamic_cast<Caesar*>(SaveManager::CipherType.get()), nullptr);
    EXPECT_FALSE(engine::Files::Exists(File("/gprgs.png.Xy12Ab.tmp")));
    EXPECT_FALSE(engine::Files::Exists(File("/Units/Alpha.vrkfx.Q1w2E3.tmp")));
    EXPECT_EQ(ReadText(File("/stngs.png")), "kept");
}

// A child process plays the first copy. It reports through the ready pipe, then blocks on the done
// pipe, so it is still alive and holding the folder while the parent tries to set up.
TEST_F(DataLayerTest, ASecondCopyOnTheSameFolderIsTurnedAway) {
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        std::string message;
        char answer = DataLayer::SetUp(message) == DataLayer::Status::Ready ? 'R' : 'x';
        (void)!::write(ready[1], &answer, 1);
        char go;
        (void)!::read(done[0], &go, 1);
        ::_exit(0);
    }
    char answer = 0;
    // Blocks until the child has finished its SetUp. Without this wait the parent could take the
    // folder first.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'R');
    std::string message;
    EXPECT_EQ(DataLayer::SetUp(message), DataLayer::Status::InUse);
    EXPECT_NE(message.find("another copy of the game"), std::string::npos) << message;
    EXPECT_NE(message.find(root), std::string::npos) << message;
    char go = 'g';
    ASSERT_EQ(::write(done[1], &go, 1), 1);
    // The child leaves through _exit without calling Release, so the last SetUp succeeds because
    // the process has ended. waitpid has to come first, or the child might still hold the folder.
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_EQ(DataLayer::SetUp(message), DataLayer::Status::Ready) << "the first copy's end frees the folder";
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

TEST_F(DataLayerTest, AFirstSceneThatFailsLeavesEverySaveByteForByte) {
    // A player's saves under the game's cipher.
    std::string message;
    // SetUp comes before the records are written because it installs the cipher that Encrypt uses
    // below.
    ASSERT_EQ(DataLayer::SetUp(message), DataLayer::Status::Ready) << message;
    ASSERT_TRUE(engine::Files::CreateDirectory(root + "/Units"));
    WriteText(
        File("/gprgs.png"),
        SaveManager::Encrypt(
            R"({"levelData":{"Level":9,"CurrentExp":1,"NextLevelExp":1089},"Coins":8000,"Gems":40,"Games":[]})"));
    WriteText(File("/stngs.png"), SaveManager::Encrypt(R"({"Language": "de"})"));
    WriteText(File("/Units/TinyGunner.vrkfx"), SaveManager::Encrypt(R"({"CardsAmount": 3, "Level": 2})"));
    const auto before = Saves();

    // The cases are an empty file, valid JSON whose objects is a number, a name that leads out of
    // the scene folder, and a name with no file behind it.
    struct Case {
        const char* what;
        std::string buildList, mainMenu;
    } cases[] = {
        {"an empty first scene", R"(["MainMenu", "BattleScene"])", ""},
        {"a broken first scene", R"(["MainMenu", "BattleScene"])", R"({"$type": "Scene", "objects": 5})"},
        {"a first scene outside the scene folder", R"(["..", "BattleScene"])", "{}"},
        {"a first scene that is not there", R"(["Nowhere", "BattleScene"])", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrokenAssets(c.buildList, c.mainMenu);
        SimulationSettings settings;
        settings.maxSeconds = 5;
        // A new capture for each case keeps errors of an earlier case from satisfying the count.
        engine::LogCapture log;
        SimulationReport report = RunSimulation(settings);
        EXPECT_TRUE(report.brokenData);
        EXPECT_FALSE(report.ended);
        EXPECT_NE(report.error.find("first scene"), std::string::npos) << report.error;
        EXPECT_GT(log.Errors(), 0u) << "the scene's problem is logged";
        EXPECT_EQ(Saves(), before);
        // The next BrokenAssets call overwrites the path, so this case's folder has to go now.
        // Clearing the path tells TearDown that nothing is left to remove.
        fs::remove_all(assets);
        assets.clear();
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    }
}

}  // namespace
}  // namespace game
