/*
 * Checks the layer between the records and the disk: file names, encryption on save and load, and
 * what happens when a write fails or a unit has a bad name. SaveSystemFile and Load pass text
 * through the current CipherType, and Save builds a unit's path from its FileName.
 */
#include "game/persistence/save_manager.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "game/persistence/caesar.h"
#include "game/persistence/temp_data_folder.h"
#include "game/units/tank.h"

namespace game {
namespace {

using SaveManagerTest = testing::TempDataFolder;

// Existing saves are found by these exact names, so changing one would cut players off from their
// data.
TEST_F(SaveManagerTest, FileNamesAreExact) {
    EXPECT_EQ(SaveManager::UnitPath(), root + "/Units/");
    EXPECT_EQ(SaveManager::GameProgressDataPath(), root + "/gprgs.png");
    EXPECT_EQ(SaveManager::SettingsDataPath(), root + "/stngs.png");
    EXPECT_EQ(SaveManager::AchievementDataPath(), root + "/acvnt.txt");
    EXPECT_EQ(SaveManager::ChestDataPath(), root + "/snd.png");
    EXPECT_EQ(SaveManager::StatsDataPath(), root + "/stts.jpg");
    EXPECT_EQ(SaveManager::DailyPrizeDataPath(), root + "/dpr.jpeg");
    EXPECT_EQ(SaveManager::UnitLocalResourcesPath, "Unit Source/Units/");
    Tank tank;
    tank.FileName = "Hornet";
    EXPECT_EQ(SaveManager::GetUnitPath(tank), root + "/Units/Hornet.vrkfx");
    // GetUnitPath does not reject an empty name; the result is just the extension.
    tank.FileName = "";
    EXPECT_EQ(SaveManager::GetUnitPath(tank), root + "/Units/.vrkfx");
}

TEST_F(SaveManagerTest, FilesHoldTheCipherOutput) {
    const std::string json = "{\n    \"Language\": \"ua\"\n}";
    const std::string path = File("/stngs.png");
    // The cipher in place at the start leaves the text unchanged, so the file equals the JSON
    // until Caesar is installed below.
    ASSERT_TRUE(SaveManager::SaveSystemFile(json, path));
    EXPECT_EQ(testing::ReadText(path), json);

    SaveManager::CipherType = std::make_shared<Caesar>();
    ASSERT_TRUE(SaveManager::SaveSystemFile(json, path));
    EXPECT_EQ(testing::ReadText(path), Caesar().Encrypt(json));
    EXPECT_NE(testing::ReadText(path), json);
    LoadResult back = SaveManager::Load(path);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.text, json);
}

// A missing file has a result of its own, and Load does not create one; writing defaults is left
// to the caller.
TEST_F(SaveManagerTest, LoadOfAMissingFileIsNotFoundAndWritesNothing) {
    LoadResult result = SaveManager::Load(File("/gprgs.png"));
    EXPECT_TRUE(result.NotFound());
    EXPECT_FALSE(engine::Files::Exists(File("/gprgs.png")));
}

TEST_F(SaveManagerTest, AFailedWriteIsLoggedWithPathAndReason) {
    const std::string path = File("/stts.jpg");
    ASSERT_TRUE(SaveManager::SaveSystemFile("{\"old\":1}", path));
    // Capturing begins after the good save, so the one expected error is that of the failed write.
    engine::LogCapture log;
    {
        // Just the write step reports a full disk; the other steps get an empty fault and go on as
        // usual. The inner block ends the fault before the file is read back.
        engine::ScopedFileFault full([](engine::FileStep step, const std::string&) {
            return step == engine::FileStep::Write ? engine::FileFault{ENOSPC} : engine::FileFault{};
        });
        EXPECT_FALSE(SaveManager::SaveSystemFile("{\"new\":1}", path));
    }
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Contains(path));
    EXPECT_TRUE(log.Contains(std::strerror(ENOSPC)));
    // A failed save must leave the previous contents whole, neither emptied nor half replaced.
    EXPECT_EQ(testing::ReadText(path), "{\"old\":1}");
}

TEST_F(SaveManagerTest, AUnitIsSavedIndentedToItsFile) {
    Tank tank;
    tank.FileName = "Hornet";
    ASSERT_TRUE(engine::Files::CreateDirectory(SaveManager::UnitPath()));
    ASSERT_TRUE(SaveManager::Save(tank));
    std::string text = testing::ReadText(File("/Units/Hornet.vrkfx"));
    EXPECT_EQ(text.rfind("{\n    \"DisplayName\": \"\",\n    \"FileName\": \"Hornet\",\n", 0), 0u) << text;
}

// Separators of both styles, a bare ".." and a control character are all refused, and the log has
// to name the reason.
TEST_F(SaveManagerTest, AUnitFileNameWithAPathIsNeverWritten) {
    Tank tank;
    for (const char* name : {"../../escaped", "a/b", "a\\b", "..", "bell\a"}) {
        SCOPED_TRACE(name);
        tank.FileName = name;
        engine::LogCapture log;
        EXPECT_FALSE(SaveManager::Save(tank));
        EXPECT_TRUE(log.Contains("not a plain file name"));
    }
    EXPECT_FALSE(std::filesystem::exists(root + "/escaped.vrkfx"));
    // From root/Units/, two steps up lead to the parent of root, so this is where "../../escaped"
    // would have landed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(root).parent_path() / "escaped.vrkfx"));
    // The same tank saves once its name is plain, so the name alone caused the refusals.
    tank.FileName = "Hornet";
    EXPECT_TRUE(engine::Files::CreateDirectory(SaveManager::UnitPath()));
    EXPECT_TRUE(SaveManager::Save(tank));
}

}  // namespace
}  // namespace game
