#include <gtest/gtest.h>

#include "engine/resources/scene_files.h"
#include "game/persistence/caesar.h"
#include "game/persistence/temp_data_folder.h"
#include "game/units/unit.h"

namespace game {
namespace {

/// The game's own first scene on a data folder: what a player's first and later starts find.
class FirstStart : public testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        UnitSynchronizer::Catalogue = nullptr;  // the authored definitions
    }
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
    ASSERT_FALSE(units.empty());
    for (auto& unit : units)
        EXPECT_TRUE(engine::Files::FileExists(File("/Units/" + unit->FileName + ".vrkfx"))) << unit->FileName;
}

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
    world->RunFrames(5);
}

}  // namespace
}  // namespace game
