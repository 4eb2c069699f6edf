/*
 * Pins down the text that the records write to disk, namely key order, indentation and number
 * form, and checks that values come back unchanged through both ciphers. The layout tests save or
 * serialize fresh objects and compare the text or its parsed keys. The round trip saves changed
 * objects, loads them into new ones and then looks at the raw file to see whether the cipher was
 * applied.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/persistence/caesar.h"
#include "game/persistence/record_file.h"
#include "game/persistence/settings_data.h"
#include "game/persistence/statistics_data.h"
#include "game/persistence/temp_data_folder.h"
#include "game/persistence/wtf8.h"
#include "game/units/ship.h"
#include "game/units/soldier.h"
#include "game/units/tank.h"

namespace game {
namespace {

using RecordLayout = testing::TempDataFolder;

// Lists the keys in the order of the text. That relies on ordered_json, which keeps insertion
// order; plain nlohmann::json sorts its keys and would hide a changed order.
std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The whole text is compared, so a space, a line break or two swapped fields would fail here.
TEST_F(RecordLayout, ProgressIsCompactInDeclarationOrder) {
    ASSERT_TRUE(GameProgressData().Save());
    EXPECT_EQ(testing::ReadText(File("/gprgs.png")),
              R"({"levelData":{"Level":1,"CurrentExp":0,"NextLevelExp":200},"Coins":1900,"Gems":75,)"
              R"("Games":[{"GameName":"Tanks","gameType":0,"CurrentLevel":1,"MapName":"adaa"}]})");
}

TEST_F(RecordLayout, SettingsAndStatisticsAreIndented) {
    ASSERT_TRUE(SaveRecordFile(SettingsData{}, File("/stngs.png")));
    EXPECT_EQ(testing::ReadText(File("/stngs.png")),
              "{\n"
              "    \"Language\": \"en\",\n"
              "    \"IsSoundOn\": true,\n"
              "    \"IsMusicOn\": true,\n"
              "    \"ShowNotifications\": true,\n"
              "    \"QualityLevel\": \"high\"\n"
              "}");
    ASSERT_TRUE(SaveRecordFile(StatisticsData{}, File("/stts.jpg")));
    auto stats = nlohmann::ordered_json::parse(testing::ReadText(File("/stts.jpg")));
    EXPECT_EQ(Keys(stats),
              (std::vector<std::string>{"UnitsKilled", "TimesDead", "Victories", "Defeats", "BossesKilled",
                                        "ExpEarned", "CoinsEarned", "GemsEarned"}));
    // The parsed keys say nothing of white space, so one line from the middle of the raw text
    // stands for the four-space indent.
    EXPECT_NE(testing::ReadText(File("/stts.jpg")).find("\n    \"TimesDead\": 0,\n"), std::string::npos);
}

// The kinds of unit share the first nine keys and differ after them. A ship writes its hull, sails
// and cannons before HP and has no ShootType, while a tank and a soldier write their parts last.
TEST_F(RecordLayout, UnitFilesListTheSavedFieldsInOrder) {
    const std::vector<std::string> head = {
        "DisplayName", "FileName",  "cardType", "CardsAmount", "NextUpgradeCardsAmount",
        "Level",       "UnlocksAt", "Scale",    "featureType"};
    // Works on a copy of head, so each row starts from the same nine keys.
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    struct Case {
        std::shared_ptr<Unit> unit;
        std::vector<std::string> keys;
    } cases[] = {
        {std::make_shared<Tank>(),
         with({"HP", "Damage", "ShootType", "Speed", "RotateSpeed", "ReloadSpeed", "hull", "turret"})},
        {std::make_shared<Soldier>(),
         with({"HP", "Damage", "ShootType", "Speed", "RotateSpeed", "ReloadSpeed", "body", "gun", "screw"})},
        {std::make_shared<Ship>(), with({"HullSprites", "hullColor", "sails", "sideGunfire", "cannons", "HP",
                                         "Damage", "Speed", "RotateSpeed", "ReloadSpeed"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->KindName());
        std::string text = c.unit->ToSaveJson();
        EXPECT_NE(text.find("\n    \"FileName\": "), std::string::npos) << "indented";
        auto json = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(Keys(json), c.keys);
        // ReloadSpeed stands for the upgradable values: the saved level sits in its own
        // SaveableValues object, ahead of the derived and authored numbers.
        EXPECT_EQ(
            Keys(json["ReloadSpeed"]),
            (std::vector<std::string>{"SaveableValues", "Value", "_defaultValue", "_defaultUpgradePrice",
                                      "_maxLevel", "_upgradeIncreaser", "_priceIncreaser"}));
        // The nested braces make an object with one key, not an array, and a fresh unit starts at
        // level 0.
        EXPECT_EQ(json["HP"]["SaveableValues"], nlohmann::ordered_json({{"CurrentLevel", 0}}));
        // The card type is stored as a number, not as a name.
        EXPECT_TRUE(json["cardType"].is_number_integer());
    }
}

/// Text whose units wrap around and fall into the surrogates under the Caesar shift.
std::string AwkwardText() {
    // The units sit at the edges of the 16-bit range: 0xD7FF plus 1 is 0xD800, the first
    // surrogate, and 0xFFFF plus 1 wraps to 0. The emoji lies beyond 16 bits and is already a
    // surrogate pair, 0xD83D 0xDE80, before any shift.
    return "Z" + Wtf8::FromUtf16(std::u16string{0xD7FC, 0xD7FF, 0xFFFA, 0xFFFF, 0x0041}) + "\U0001F680";
}

TEST_F(RecordLayout, RecordsRoundTripThroughBothCiphers) {
    // The order matters: the first pass uses the cipher that the fixture left in place, and the
    // second replaces it for good. The other way round, both passes would run under Caesar.
    for (bool caesar : {false, true}) {
        SCOPED_TRACE(caesar ? "Caesar" : "EmptyEncoding");
        if (caesar) SaveManager::CipherType = std::make_shared<Caesar>();

        SettingsData settings;
        settings.Language = AwkwardText();
        settings.IsSoundOn = false;
        settings.QualityLevel = "ultra";
        ASSERT_TRUE(SaveRecordFile(settings, File("/stngs.png")));
        // The target starts with the defaults, and each value set above differs from its default,
        // so a load that did nothing would fail the checks.
        SettingsData settingsBack;
        ASSERT_EQ(LoadRecordFile(File("/stngs.png"), settingsBack), RecordLoad::Loaded);
        EXPECT_EQ(settingsBack.Language, settings.Language);
        EXPECT_FALSE(settingsBack.IsSoundOn);
        EXPECT_EQ(settingsBack.QualityLevel, "ultra");

        StatisticsData stats;
        stats.UnitsKilled = 65535;
        stats.GemsEarned = 4;
        ASSERT_TRUE(SaveRecordFile(stats, File("/stts.jpg")));
        StatisticsData statsBack;
        ASSERT_EQ(LoadRecordFile(File("/stts.jpg"), statsBack), RecordLoad::Loaded);
        EXPECT_EQ(statsBack.UnitsKilled, 65535);
        EXPECT_EQ(statsBack.GemsEarned, 4);

        GameProgressData progress;
        progress.AddCoins(123);
        // The defaults put the record at level 1 with 200 experience needed for the next, so
        // adding 250 gives level 2 with 50 left over. The coins likewise go from 1900 to 1900 +
        // 123 = 2023.
        progress.levelData.AddExp(250);
        // A new record already holds the Tanks entry, so this one becomes Games[1] and the loaded
        // list must have two.
        progress.Games.push_back(MiniGame{AwkwardText(), GameType::Soldiers, 7, AwkwardText()});
        ASSERT_TRUE(progress.Save());
        GameProgressData progressBack = GameProgressData::Load();
        EXPECT_EQ(progressBack.GetCoins(), 2023);
        EXPECT_EQ(progressBack.levelData.Level, 2);
        EXPECT_EQ(progressBack.levelData.CurrentExp, 50);
        ASSERT_EQ(progressBack.Games.size(), 2u);
        EXPECT_EQ(progressBack.Games[1].GameName, AwkwardText());
        EXPECT_EQ(progressBack.Games[1].MapName, AwkwardText());
        EXPECT_EQ(progressBack.Games[1].gameType, GameType::Soldiers);
        EXPECT_EQ(progressBack.Games[1].CurrentLevel, 7);

        // The ship is saved inside the Units folder, which has to exist first.
        ASSERT_TRUE(engine::Files::CreateDirectory(SaveManager::UnitPath()));
        Ship ship;
        ship.FileName = "Corsair";
        ship.DisplayName = AwkwardText();
        ship.CardsAmount = 3;
        ship.Level = 2;
        ship.HP.SaveableValues.CurrentLevel = 2;
        ASSERT_TRUE(ship.Save());
        Ship shipBack;
        // Reload takes no path and finds the file by FileName, so the name must be set beforehand.
        shipBack.FileName = "Corsair";
        ASSERT_TRUE(shipBack.Reload());
        EXPECT_EQ(shipBack.CardsAmount, 3);
        EXPECT_EQ(shipBack.Level, 2);
        EXPECT_EQ(shipBack.HP.CurrentLevel(), 2);

        std::string onDisk = testing::ReadText(File("/stngs.png"));
        if (caesar) {
            EXPECT_EQ(onDisk.find("Language"), std::string::npos);
            // These three bytes are U+FFFD in UTF-8, which converters put in place of a lone
            // surrogate. One in the file would mean that a shifted character had been lost beyond
            // recovery.
            EXPECT_EQ(onDisk.find("\xEF\xBF\xBD"), std::string::npos) << "no replacement character";
        } else {
            EXPECT_NE(onDisk.find("\"Language\""), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace game
