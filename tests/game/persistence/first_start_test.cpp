/*
 * Starts the game from its real first scene on a temporary data folder and checks the files that
 * this leaves there. StartFirstScene builds a new engine, loads the scene and hands back the
 * SynchronizersBase instance, through which the tests reach the records. The tests cover an empty
 * folder, the equality of records written together and one at a time, and a settings file replaced
 * by garbage between two starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/clock.h"
#include "engine/files/file_journal.h"
#include "engine/resources/scene_files.h"
#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/caesar.h"
#include "game/persistence/save_batch.h"
#include "game/persistence/temp_data_folder.h"
#include "game/units/unit.h"

namespace game {
namespace {

/// The game's own first scene on a data folder: what a player's first and later starts find.
class FirstStart : public testing::TempDataFolder {
protected:
    // The catalogue is cleared after the base set-up, so null is what the scene finds whatever the
    // base has put there.
    void SetUp() override {
        TempDataFolder::SetUp();
        UnitSynchronizer::Catalogue = nullptr;  // the authored definitions
    }
    // The old engine is destroyed before the new one is built; a plain assignment would construct
    // the new one while the old one still lived. A failed load does not stop the test here, so
    // callers check the returned pointer before using it.
    SynchronizersBase* StartFirstScene() {
        world.reset();
        world = std::make_unique<engine::Engine>();
        engine::SceneFiles::Install(*world);
        EXPECT_TRUE(world->LoadSceneNow(engine::SceneFiles::FirstScene()));
        return SynchronizersBase::Instance;
    }
};

TEST_F(FirstStart, AnEmptyFolderGetsEveryRecordInTheCaesarCipher) {
    engine::LogCapture log;
    SynchronizersBase* holder = StartFirstScene();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(log.Errors(), 0u);
    ASSERT_NE(dynamic_cast<Caesar*>(SaveManager::CipherType.get()), nullptr);

    Caesar caesar;
    // The progress record is compared whole. The records below are compared only by their opening:
    // rfind with position 0 can match nowhere but at the start, so a result of 0 means that the
    // text begins that way.
    EXPECT_EQ(caesar.Decrypt(testing::ReadText(File("/gprgs.png"))),
              R"({"levelData":{"Level":1,"CurrentExp":0,"NextLevelExp":200},"Coins":1900,"Gems":75,)"
              R"("Games":[{"GameName":"Tanks","gameType":0,"CurrentLevel":1,"MapName":"adaa"}]})");
    EXPECT_EQ(
        caesar.Decrypt(testing::ReadText(File("/stngs.png"))).rfind("{\n    \"Language\": \"en\",\n", 0), 0u);
    EXPECT_EQ(caesar.Decrypt(testing::ReadText(File("/stts.jpg"))).rfind("{\n    \"UnitsKilled\": 0,\n", 0),
              0u);
    EXPECT_EQ(
        caesar.Decrypt(testing::ReadText(File("/acvnt.txt"))).rfind("{\n    \"data\": [\n        {\n", 0),
        0u);
    EXPECT_EQ(caesar.Decrypt(testing::ReadText(File("/snd.png"))).rfind("{\n    \"AllChests\": [],\n", 0),
              0u);
    EXPECT_EQ(caesar.Decrypt(testing::ReadText(File("/dpr.jpeg"))).rfind("{\n    \"NextPrizeAt\": 0,\n", 0),
              0u);
    const auto& units = holder->unitSynchronizer->GetAllUnits();
    // Without this check an empty unit list would let the loop below pass with nothing tested.
    ASSERT_FALSE(units.empty());
    for (auto& unit : units)
        EXPECT_TRUE(engine::Files::FileExists(File("/Units/" + unit->FileName + ".vrkfx"))) << unit->FileName;
}

/// Every file of the data folder, by its path inside it.
std::map<std::string, std::string> FolderFiles(const std::string& root) {
    // Keys are relative paths such as Units/Sloop.vrkfx, so two snapshots can be matched entry by
    // entry. Folders themselves are skipped.
    std::map<std::string, std::string> files;
    for (auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = testing::ReadText(entry.path());
    return files;
}

// The first start writes its records as one change; each file must still be exactly what its
// record writes on its own, and nothing of the change may be left behind.
TEST_F(FirstStart, TheRecordsWrittenTogetherAreTheOnesEachRecordWritesAlone) {
    engine::ScopedClock clock(1'800'000'000);  // the chests' record keeps the time it was saved
    SynchronizersBase* holder = StartFirstScene();
    ASSERT_NE(holder, nullptr);
    const auto together = FolderFiles(root);
    // The journal and temporary names belong to a change still under way; finding one here would
    // mean that the start did not finish its write.
    EXPECT_FALSE(together.count(engine::FileJournal::kFileName));
    for (const auto& [path, bytes] : together) EXPECT_FALSE(engine::Files::IsTemporaryName(path)) << path;
    for (const char* record :
         {"gprgs.png", "stngs.png", "acvnt.txt", "snd.png", "stts.jpg", "dpr.jpeg", "prefs.dat"})
        EXPECT_TRUE(together.count(record)) << record;
    // The starter cards are in the same change as the defaults.
    for (const char* starter : {"TinyGunner", "Sloop", "Rookie"}) {
        std::shared_ptr<Unit> unit = holder->unitSynchronizer->GetUnit(starter);
        ASSERT_NE(unit, nullptr) << starter;
        EXPECT_EQ(unit->CardsAmount, 1) << starter;
    }

    // The comparison needs each save below to reach the disk on its own, which an open batch would
    // prevent.
    ASSERT_FALSE(SaveBatch::IsOpen());
    for (AbstractDataSynchronizer* s : holder->synchronizers) EXPECT_TRUE(s->SaveData()) << s->Name();
    for (auto& unit : holder->unitSynchronizer->GetAllUnits()) EXPECT_TRUE(unit->Save()) << unit->FileName;
    const auto alone = FolderFiles(root);
    // Equal counts, with every path of the first snapshot found again holding the same bytes, mean
    // that the two sets of files are identical.
    EXPECT_EQ(alone.size(), together.size());
    for (const auto& [path, bytes] : together) {
        auto it = alone.find(path);
        EXPECT_TRUE(it != alone.end() && it->second == bytes) << path << " differs";
    }
}

// The first start stores "de", so getting "en" after the damage shows that the language comes from
// the defaults and not from the earlier save. Exactly one error is expected, and the garbage must
// be found byte for byte in the .corrupt copy.
TEST_F(FirstStart, GarbageInARecordIsKeptAsideAndTheGameStarts) {
    StartFirstScene();
    ASSERT_NE(SynchronizersBase::Instance, nullptr);
    SynchronizersBase::Instance->settingsSynchronizer->SetLanguage("de");
    Quit();

    testing::WriteText(File("/stngs.png"), "\x01\x02 garbage \xff");
    engine::LogCapture log;
    SynchronizersBase* holder = StartFirstScene();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(log.Contains("SynchronizersBase loaded!"));
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Contains(File("/stngs.png")));
    EXPECT_EQ(testing::ReadText(File("/stngs.png.corrupt")), "\x01\x02 garbage \xff");
    EXPECT_EQ(holder->settingsSynchronizer->GetLanguage(), "en");
    // Loading alone is not enough: the scene must also run a few frames on the replaced settings.
    world->RunFrames(5);
}

}  // namespace
}  // namespace game
