// Save files damaged or blocked in every way a player's disk can manage, each case a row: what
// is on disk, what loads, what the log says, and what is left on disk afterwards.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/temp_data_folder.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/units/unit.h"
#include "game/units/upgradable_value.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::WriteText;

class DamagedSaves : public testing::TempDataFolder {};

// Today's layout of the progress record, with values away from every default.
std::string ProgressText(const std::string& coins = R"("Coins":4321,)",
                         const std::string& level = R"("Level":7,)",
                         const std::string& games =
                             R"([{"GameName":"Tanks","gameType":0,"CurrentLevel":12,"MapName":"Equator"}])") {
    // Each argument brings its own key and trailing comma, so passing an empty string drops the
    // whole field and the text stays valid JSON.
    return R"({"levelData":{)" + level + R"("CurrentExp":55,"NextLevelExp":764},)" + coins +
           R"("Gems":12,"Games":)" + games + "}";
}

// The loaded values that a row compares, flattened so that its expectation fits in one
// initializer. The order of the members is the order used in the tables.
struct LoadedProgress {
    int coins, gems, level, exp, campaignLevel;
    std::string map;
};

// Copies the values out of the live record, taking the campaign level and map from the first
// minigame. An empty Games list gives 0 and an empty name instead of an access past its end.
LoadedProgress ProgressOf(SynchronizersBase* holder) {
    GameProgressData& p = holder->shopDataSynchronizer->gameProgressData;
    return {p.GetCoins(),
            p.GetGems(),
            p.levelData.Level,
            p.levelData.CurrentExp,
            p.Games.empty() ? 0 : p.Games[0].CurrentLevel,
            p.Games.empty() ? "" : p.Games[0].MapName};
}

// Each row spoils at most one field, and the expected values show it falling back to its default
// (1900 coins, level 1, campaign level 1) while its neighbours keep what the file said. For
// example, 3000000000 is above the int maximum of 2147483647, so coins become 1900, but gems stay
// at 12 and not at their default of 75.
TEST_F(DamagedSaves, OneBadProgressFieldCostsOnlyThatField) {
    struct Case {
        const char* what;
        std::string content;
        LoadedProgress expected;
        const char* badField;  // "" when the file is sound
    } cases[] = {
        {"sound", ProgressText(), {4321, 12, 7, 55, 12, "Equator"}, ""},
        {"byte-order mark", "\xEF\xBB\xBF" + ProgressText(), {4321, 12, 7, 55, 12, "Equator"}, ""},
        {"coins null", ProgressText(R"("Coins":null,)"), {1900, 12, 7, 55, 12, "Equator"}, "Coins"},
        {"coins past a double", ProgressText(R"("Coins":1e400,)"), {1900, 12, 7, 55, 12, "Equator"}, "Coins"},
        {"coins past an int",
         ProgressText(R"("Coins":3000000000,)"),
         {1900, 12, 7, 55, 12, "Equator"},
         "Coins"},
        {"coins a fraction", ProgressText(R"("Coins":12.5,)"), {1900, 12, 7, 55, 12, "Equator"}, "Coins"},
        {"coins missing", ProgressText(""), {1900, 12, 7, 55, 12, "Equator"}, "Coins"},
        {"level zero",
         ProgressText(R"("Coins":4321,)", R"("Level":0,)"),
         {4321, 12, 1, 55, 12, "Equator"},
         "levelData.Level"},
        {"level a string",
         ProgressText(R"("Coins":4321,)", R"("Level":"seven",)"),
         {4321, 12, 1, 55, 12, "Equator"},
         "levelData.Level"},
        {"level missing",
         ProgressText(R"("Coins":4321,)", ""),
         {4321, 12, 1, 55, 12, "Equator"},
         "levelData.Level"},
        {"campaign level wrong-typed",
         ProgressText(R"("Coins":4321,)", R"("Level":7,)",
                      R"([{"GameName":"Tanks","gameType":0,"CurrentLevel":[],"MapName":"Equator"}])"),
         {4321, 12, 7, 55, 1, "Equator"},
         "Games[0].CurrentLevel"},
        {"no such minigame",
         ProgressText(R"("Coins":4321,)", R"("Level":7,)",
                      R"([{"GameName":"Tanks","gameType":99,"CurrentLevel":12,"MapName":"Equator"}])"),
         {4321, 12, 7, 55, 12, "Equator"},
         "Games[0].gameType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the folder between rows; otherwise a .corrupt copy from the row before would
        // upset the checks on which copies exist.
        fs::remove_all(root);
        ASSERT_TRUE(engine::Files::CreateDirectory(root));
        WriteText(File("/gprgs.png"), c.content);
        // The capture has to exist before Start, since the messages about bad fields are logged
        // during loading.
        engine::LogCapture log;
        SynchronizersBase* holder = Start();
        LoadedProgress got = ProgressOf(holder);
        EXPECT_EQ(got.coins, c.expected.coins);
        EXPECT_EQ(got.gems, c.expected.gems);
        EXPECT_EQ(got.level, c.expected.level);
        EXPECT_EQ(got.exp, c.expected.exp);
        EXPECT_EQ(got.campaignLevel, c.expected.campaignLevel);
        EXPECT_EQ(got.map, c.expected.map);
        // A sound file, with or without a byte-order mark, must load without errors and leave no
        // copy aside.
        if (*c.badField == '\0') {
            EXPECT_EQ(log.Errors(), 0u);
            EXPECT_FALSE(engine::Files::Exists(File("/gprgs.png.corrupt")));
        } else {
            EXPECT_TRUE(log.Contains(File("/gprgs.png") + ": field '" + c.badField + "'"))
                << "each bad field named";
            EXPECT_EQ(ReadText(File("/gprgs.png.corrupt")), c.content) << "the original kept aside";
            EXPECT_FALSE(engine::Files::Exists(File("/gprgs.png.2.corrupt")))
                << "kept aside once, not per reload";
        }
        // What is on disk now is the repaired record, read cleanly on the next start.
        Quit();
        // A second start with a new capture shows that the repair reached the disk: had the bad
        // field stayed in the file, it would be reported again here.
        engine::LogCapture again;
        holder = Start();
        EXPECT_EQ(again.Errors(), 0u);
        EXPECT_EQ(ProgressOf(holder).coins, c.expected.coins);
        EXPECT_EQ(ProgressOf(holder).level, c.expected.level);
        Quit();
    }
}

// Does the same for the settings, the statistics and a unit file. One field in each has the wrong
// type and takes its default, here true, 0 and 0, while the sound fields beside it must still be
// read.
TEST_F(DamagedSaves, EveryRecordLoadsFieldByField) {
    struct Case {
        const char* file;
        std::string content;
        std::function<void(SynchronizersBase*)> check;
        const char* badField;
    } cases[] = {
        {"/stngs.png",
         R"({"Language": "de", "IsSoundOn": "yes", "IsMusicOn": false, "ShowNotifications": false, "QualityLevel": "low"})",
         [](SynchronizersBase* h) {
             const SettingsData& d = h->settingsSynchronizer->GetData();
             EXPECT_EQ(d.Language, "de");
             EXPECT_TRUE(d.IsSoundOn);
             EXPECT_FALSE(d.IsMusicOn);
             EXPECT_EQ(d.QualityLevel, "low");
         },
         "IsSoundOn"},
        {"/stts.jpg",
         R"({"UnitsKilled": "many", "TimesDead": 3, "Victories": 5, "Defeats": 2, "BossesKilled": 1,
             "ExpEarned": 900, "CoinsEarned": 700})",
         [](SynchronizersBase* h) {
             StatisticsSynchronizer& s = *h->statisticsSynchronizer;
             EXPECT_EQ(s.GetUnitsKilled(), 0);
             EXPECT_EQ(s.GetVictories(), 5);
             EXPECT_EQ(s.GetCoinsEarned(), 700);
             // GemsEarned is absent from the text above, so it keeps its default of 0.
             EXPECT_EQ(s.data.GemsEarned, 0);
         },
         "UnitsKilled"},
        {"/Units/Alpha.vrkfx",
         R"({"DisplayName": "Alpha", "CardsAmount": "many", "NextUpgradeCardsAmount": "wrong but ignored",
             "Level": 2, "HP": {"SaveableValues": {"CurrentLevel": 2}}, "Damage": {"SaveableValues": {"CurrentLevel": 2}},
             "Speed": {"SaveableValues": {"CurrentLevel": 2}}, "RotateSpeed": {"SaveableValues": {"CurrentLevel": 2}},
             "ReloadSpeed": {"SaveableValues": {"CurrentLevel": 2}}})",
         [](SynchronizersBase* h) {
             auto unit = h->unitSynchronizer->GetUnit("Alpha");
             EXPECT_EQ(unit->CardsAmount, 0);
             EXPECT_EQ(unit->Level, 2);
             // The file holds a string under this key, yet the value is 4 and the field named in
             // the log is CardsAmount: this number is not taken from the file.
             EXPECT_EQ(unit->NextUpgradeCardsAmount, 4);
             EXPECT_EQ(unit->GetUpgradableValues()[0]->CurrentLevel(), 2);
         },
         "CardsAmount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(root);
        // The unit row writes inside Units, so the folder must be there before WriteText; the
        // other rows simply leave it empty.
        ASSERT_TRUE(engine::Files::CreateDirectory(root + "/Units"));
        WriteText(File(c.file), c.content);
        engine::LogCapture log;
        SynchronizersBase* holder = Start();
        c.check(holder);
        EXPECT_TRUE(log.Contains(File(c.file) + ": field '" + c.badField + "'"));
        EXPECT_EQ(ReadText(File(c.file) + ".corrupt"), c.content);
        Quit();
        engine::LogCapture again;
        holder = Start();
        EXPECT_EQ(again.Errors(), 0u);
        // The same check runs on the reloaded record, so both the replaced default and the
        // untouched fields must have survived the save.
        c.check(holder);
        Quit();
    }
}

// Objects, strings and null stand under keys that loading passes over, both at the top level and
// inside HP. They must not count as damage: no error, no .corrupt copy, and the real fields beside
// them are read as usual.
TEST_F(DamagedSaves, AnIgnoredKeyOfAUnitFileMayHoldAnything) {
    ASSERT_TRUE(engine::Files::CreateDirectory(root + "/Units"));
    const std::string text =
        R"({"CardsAmount": 5, "Level": 1, "NextUpgradeCardsAmount": {"odd": true}, "Value": "x",
        "HP": {"SaveableValues": {"CurrentLevel": 1}, "Value": "huge", "_maxLevel": null},
        "Damage": {"SaveableValues": {"CurrentLevel": 1}}, "Speed": {"SaveableValues": {"CurrentLevel": 1}},
        "RotateSpeed": {"SaveableValues": {"CurrentLevel": 1}}, "ReloadSpeed": {"SaveableValues": {"CurrentLevel": 1}}})";
    WriteText(File("/Units/Alpha.vrkfx"), text);
    engine::LogCapture log;
    SynchronizersBase* holder = Start();
    auto unit = holder->unitSynchronizer->GetUnit("Alpha");
    EXPECT_EQ(unit->CardsAmount, 5);
    EXPECT_EQ(unit->Level, 1);
    EXPECT_EQ(log.Errors(), 0u);
    EXPECT_FALSE(engine::Files::Exists(File("/Units/Alpha.vrkfx.corrupt")));
}

/// A save file that is there but cannot be opened: what is put in its place, and how it is blocked.
struct BlockedSave {
    // Names the obstacle in the trace of a failing case.
    const char* what;
    std::function<void(const std::string& path)> place;  // puts the obstacle at path
    int readError;                                       // injected on reading, 0 for none
};

// The folder and the FIFO block a save by what they are, so they need no injected error. The last
// two are ordinary files whose read is made to fail, which works whatever user runs the test,
// while real permission bits would not stop root. A failed ASSERT_EQ in the FIFO row leaves only
// its lambda, not the test.
std::vector<BlockedSave> SaveBlockers() {
    return {
        {"a folder", [](const std::string& p) { fs::create_directories(p); }, 0},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, 0},
        {"no permission", [](const std::string& p) { WriteText(p, "{\"Coins\": 5}"); }, EACCES},
        {"an I/O error", [](const std::string& p) { WriteText(p, "{\"Coins\": 5}"); }, EIO},
    };
}

// The state of a path on disk, to compare before and after.
std::string DiskState(const std::string& path) {
    // symlink_status looks at the path without opening it or following a link, and the error_code
    // form reports a missing path without throwing.
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (fs::is_directory(status)) return "folder";
    if (fs::is_fifo(status)) return "fifo";
    // Only a regular file is read for its content; opening a FIFO for reading would wait for a
    // writer. Anything else, a missing path included, comes out as "none".
    if (fs::is_regular_file(status)) return "file:" + ReadText(path);
    return "none";
}

// Tries each obstacle at the path of each record, sixteen pairs in all. The game must start on
// defaults, accept changes in memory, and leave the obstacle exactly as it was, with no copy set
// aside.
TEST_F(DamagedSaves, AFileThatCannotBeOpenedIsLeftWhereItIs) {
    struct Record {
        const char* file;
        std::function<void(SynchronizersBase*)> change;  // a change that would save the record
        std::function<void(SynchronizersBase*)> defaults;
    } records[] = {
        {"/gprgs.png", [](SynchronizersBase* h) { h->shopDataSynchronizer->AddCoins(5); },
         [](SynchronizersBase* h) { EXPECT_EQ(h->shopDataSynchronizer->gameProgressData.GetCoins(), 1900); }},
        {"/stngs.png", [](SynchronizersBase* h) { h->settingsSynchronizer->SetLanguage("de"); },
         [](SynchronizersBase* h) { EXPECT_EQ(h->settingsSynchronizer->GetLanguage(), "en"); }},
        {"/stts.jpg", [](SynchronizersBase* h) { h->statisticsSynchronizer->AddVictories(1); },
         [](SynchronizersBase* h) { EXPECT_EQ(h->statisticsSynchronizer->GetVictories(), 0); }},
        {"/Units/Alpha.vrkfx",
         [](SynchronizersBase* h) { h->unitSynchronizer->GetUnit("Alpha")->CountAsPrize(); },
         [](SynchronizersBase* h) { EXPECT_EQ(h->unitSynchronizer->GetUnit("Alpha")->CardsAmount, 0); }},
    };
    for (const BlockedSave& blocked : SaveBlockers()) {
        for (const Record& record : records) {
            SCOPED_TRACE(::testing::Message() << blocked.what << " at " << record.file);
            fs::remove_all(root);
            ASSERT_TRUE(engine::Files::CreateDirectory(root + "/Units"));
            // The same four paths come round again under each obstacle within one process. What
            // SaveManager holds about paths left alone is dropped first, so that every pair starts
            // afresh and has its own message to log.
            SaveManager::ForgetLeftAlone();
            const std::string path = File(record.file);
            blocked.place(path);
            // Taken before the game starts, so it records the obstacle as it was placed.
            const std::string before = DiskState(path);
            // The error hits only reads of the blocked path; other files and other steps get an
            // empty fault and work normally. The lambda refers to path and blocked, which outlive
            // it, and the fault stays in force until the end of this pass, through the changes and
            // Quit.
            engine::ScopedFileFault fault([&](engine::FileStep step, const std::string& p) {
                return step == engine::FileStep::Read && p == path ? engine::FileFault{blocked.readError}
                                                                   : engine::FileFault{};
            });

            engine::LogCapture log;
            SynchronizersBase* holder = Start();  // a FIFO would hang here if the read blocked
            ASSERT_NE(holder, nullptr);
            // Two of the obstacles are files that hold 5 coins, yet 1900 is expected at the
            // progress path, so nothing of an unreadable file may leak into the record.
            record.defaults(holder);
            record.change(holder);
            // The second change gives the record another reason to save; it must neither write to
            // the path nor log the message again.
            record.change(holder);
            EXPECT_EQ(DiskState(path), before) << "left as it was, not written over";
            for (const auto& entry : fs::recursive_directory_iterator(root))
                EXPECT_FALSE(entry.path().string().ends_with(".corrupt")) << entry.path();
            // Counts over the whole run, from loading through both changes, so a message repeated
            // on each attempted save would give more than one.
            size_t saying = 0;
            for (const auto& line : log.Lines())
                if (line.text.find(path + " cannot be read") != std::string::npos) ++saying;
            EXPECT_EQ(saying, 1u) << "logged once, with the path";
            EXPECT_TRUE(log.Contains("will not save over it this run"));
            // Every other record was made and saved as usual.
            EXPECT_TRUE(record.file == std::string("/stts.jpg") ||
                        engine::Files::FileExists(File("/stts.jpg")));
            Quit();
        }
    }
}

}  // namespace
}  // namespace game
