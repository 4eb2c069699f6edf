/*
 * Runs the holder of all saved data against a throwaway folder and checks both the values in
 * memory and the text on disk. Start builds a new world, which loads or creates the records, and
 * Quit destroys it, so Quit followed by Start plays the part of closing and reopening the game
 * with the same folder. Captured logs tell how many errors a start reported, and scoped file
 * faults make chosen steps of a save fail. Captures and fault hooks see only what happens after
 * they are made, so their place before or after Start is part of each test.
 */
#include "game/persistence/synchronizers_base.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "engine/core/clock.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/game_object.h"
#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/caesar.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/daily_prize_synchronizer.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/statistics_diplomat.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizer_registry.h"
#include "game/persistence/temp_data_folder.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/units/unit.h"

namespace game {
namespace {

using testing::ReadText;
using testing::WriteText;
using Synchronizers = testing::TempDataFolder;

// The records of the fixture catalogue's four units. Names begin with a slash because File()
// simply appends them to the root.
const char* kUnitFiles[] = {"/Units/Corsair.vrkfx", "/Units/Delta.vrkfx", "/Units/Alpha.vrkfx",
                            "/Units/Bravo.vrkfx"};

// A missing file is a normal first start: it is reported in the log but not counted as an error.
// The capture is made before Start so that the load lines land in it.
TEST_F(Synchronizers, AnEmptyFolderGetsEveryFileWithDefaults) {
    engine::LogCapture log;
    SynchronizersBase* holder = Start();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(log.Contains("SynchronizersBase loaded!"));
    EXPECT_EQ(log.Errors(), 0u);
    EXPECT_TRUE(log.Contains("No unit (Corsair) at SavePath, unit saved with default params"));
    // Picture extensions or not, these hold text records; later tests search some of them for JSON
    // fields.
    for (const char* name : {"/gprgs.png", "/stngs.png", "/acvnt.txt", "/snd.png", "/stts.jpg", "/dpr.jpeg"})
        EXPECT_TRUE(engine::Files::FileExists(File(name))) << name;
    for (const char* name : kUnitFiles) EXPECT_TRUE(engine::Files::FileExists(File(name))) << name;

    const SettingsData& settings = holder->settingsSynchronizer->GetData();
    EXPECT_EQ(settings.Language, "en");
    EXPECT_TRUE(settings.IsSoundOn);
    EXPECT_TRUE(settings.IsMusicOn);
    EXPECT_TRUE(settings.ShowNotifications);
    EXPECT_EQ(settings.QualityLevel, "high");
    EXPECT_EQ(holder->statisticsSynchronizer->GetUnitsKilled(), 0);
    // The starting balance that later tests count from, such as 1900 + 100 = 2000 after a restart.
    EXPECT_EQ(holder->shopDataSynchronizer->gameProgressData.GetCoins(), 1900);
    for (auto& unit : holder->unitSynchronizer->GetAllUnits()) {
        EXPECT_EQ(unit->CardsAmount, 0) << unit->FileName;  // authored progress is discarded
        EXPECT_EQ(unit->Level, 0);
    }
}

// Runs the full catalogue under a real cipher instead of the fixture units and the identity
// cipher. Both settings are static and read while loading, so they are changed before Start;
// TearDown puts them back for the next test.
TEST_F(Synchronizers, TheGameCatalogueGetsOneFilePerDefinition) {
    UnitSynchronizer::Catalogue = nullptr;  // the authored definitions of the game
    SaveManager::CipherType = std::make_shared<Caesar>();
    engine::LogCapture log;
    SynchronizersBase* holder = Start();
    EXPECT_EQ(log.Errors(), 0u);
    const auto& units = holder->unitSynchronizer->GetAllUnits();
    // Without this, an empty catalogue and an empty folder would agree at 0 and the test would
    // pass having checked nothing.
    ASSERT_FALSE(units.empty());
    size_t files = 0;
    for (auto& entry : std::filesystem::directory_iterator(File("/Units"))) {
        EXPECT_EQ(entry.path().extension(), ".vrkfx");
        ++files;
    }
    // Two definitions that shared a file name would overwrite each other and leave fewer files
    // than units.
    EXPECT_EQ(files, units.size());
    for (auto& unit : units) {
        // Read through SaveManager rather than ReadText, since the text on disk is enciphered
        // here.
        LoadResult saved = SaveManager::Load(SaveManager::GetUnitPath(*unit));
        ASSERT_TRUE(saved.Ok()) << unit->FileName;
        // The closing quote is part of the search, so a longer name that merely begins with this
        // one does not match.
        EXPECT_NE(saved.text.find("\"FileName\": \"" + unit->FileName + "\""), std::string::npos);
    }
}

// Each value set here differs from its default, so a second start that fell back to defaults would
// be noticed. SaveData is not called: the setters are expected to store their own changes.
TEST_F(Synchronizers, ASecondStartReadsTheSameValues) {
    SynchronizersBase* holder = Start();
    holder->settingsSynchronizer->SetLanguage("bel");
    holder->settingsSynchronizer->SetSound(false);
    holder->settingsSynchronizer->SetNotifications(false);
    holder->statisticsSynchronizer->AddVictories(3);
    holder->shopDataSynchronizer->AddCoins(100);
    holder->shopDataSynchronizer->AddExp(250);
    holder->unitSynchronizer->GetUnit("Alpha")->CountAsPrize();
    Quit();
    // The old holder must have given up Instance, because a holder that finds another one in place
    // loads nothing.
    ASSERT_EQ(SynchronizersBase::Instance, nullptr);

    holder = Start();
    EXPECT_EQ(holder->settingsSynchronizer->GetLanguage(), "bel");
    EXPECT_FALSE(holder->settingsSynchronizer->GetSound());
    EXPECT_FALSE(holder->settingsSynchronizer->GetData().ShowNotifications);
    EXPECT_EQ(holder->statisticsSynchronizer->GetVictories(), 3);
    // 1900 to start with plus the 100 added before Quit.
    EXPECT_EQ(holder->shopDataSynchronizer->gameProgressData.GetCoins(), 2000);
    EXPECT_EQ(holder->shopDataSynchronizer->gameProgressData.levelData.Level, 2);
    EXPECT_EQ(holder->unitSynchronizer->GetUnit("Alpha")->CardsAmount, 1);
}

// Checks the order three ways: in the registry, in the events fired while loading, and in the
// holder's own list.
TEST_F(Synchronizers, LoadInTheFixedOrder) {
    auto order = SynchronizerRegistry::Entries();
    // Neighbours may share an order value, hence "less or equal" and not "less".
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(int(order[i - 1].order), int(order[i].order));

    // The world is built by hand instead of with Start, because the listeners must be attached
    // before loading begins. The synchronizers exist once the component is added, but they
    // announce their data only when the world adopts the object.
    world = std::make_unique<engine::Engine>();
    auto object = engine::GameObject::Create("Data");
    auto* holder = object->AddComponent<SynchronizersBase>();
    std::vector<std::string> seen;
    // The casts give the list one element type. Its order does not influence the result: each
    // synchronizer has its own event, and seen records the order in which they fire.
    for (auto* s : {static_cast<AbstractDataSynchronizer*>(holder->shopDataSynchronizer),
                    static_cast<AbstractDataSynchronizer*>(holder->settingsSynchronizer),
                    static_cast<AbstractDataSynchronizer*>(holder->achievementSynchronizer),
                    static_cast<AbstractDataSynchronizer*>(holder->chestsSynchronizer),
                    static_cast<AbstractDataSynchronizer*>(holder->unitSynchronizer),
                    static_cast<AbstractDataSynchronizer*>(holder->statisticsSynchronizer),
                    static_cast<AbstractDataSynchronizer*>(holder->dailyPrizeSynchronizer)})
        s->OnDataChanged.AddListener([&seen, s] {
            // Repeats in a row count once, so A, A, B is recorded as A, B. A synchronizer that
            // announces again after another one, as in A, B, A, stays visible and fails the
            // comparison.
            if (seen.empty() || seen.back() != s->Name()) seen.push_back(s->Name());
        });
    // Loading happens in here, with the listeners already in place.
    world->Adopt(std::move(object));
    const std::vector<std::string> order7{
        "ShopDataSynchronizer", "SettingsSynchronizer",   "AchievementSynchronizer", "ChestsSynchronizer",
        "UnitSynchronizer",     "StatisticsSynchronizer", "DailyPrizeSynchronizer"};
    EXPECT_EQ(seen, order7);
    std::vector<std::string> listed;
    for (auto* s : holder->synchronizers) listed.push_back(s->Name());
    std::vector<std::string> all = order7;
    all.push_back("PlayerPrefsSynchronizer");  // the player's own record, after the seven
    EXPECT_EQ(listed, all);
}

// A second holder must neither replace the first nor load the records again, since two sets of
// synchronizers would write to the same files.
TEST_F(Synchronizers, OnlyTheFirstHolderLoadsAndItSurvivesSceneChanges) {
    SynchronizersBase* first = Start();
    // Made after the first start, so a load line found in it could only come from the second
    // holder.
    engine::LogCapture log;
    auto* second = world->CreateObject("Data 2")->AddComponent<SynchronizersBase>();
    EXPECT_EQ(SynchronizersBase::Instance, first);
    EXPECT_TRUE(second->synchronizers.empty());
    EXPECT_FALSE(log.Contains("SynchronizersBase loaded!"));
    // The loader adds no objects and reports success, so after the change Instance can only be the
    // holder carried over from the old scene.
    world->SetSceneLoader([](engine::Engine&, const std::string&) { return true; });
    ASSERT_TRUE(world->LoadSceneNow("MainMenu"));
    EXPECT_EQ(SynchronizersBase::Instance, first);
}

// A listener may rely on the file already holding the new value. The one here reads the file at
// the moment of the event; if the event came before the save, it would still find 0 kills.
TEST_F(Synchronizers, ChangesAreSavedBeforeTheyAreAnnounced) {
    SynchronizersBase* holder = Start();
    std::string seenOnDisk;
    holder->statisticsSynchronizer->OnDataChanged.AddListener(
        [&] { seenOnDisk = ReadText(File("/stts.jpg")); });
    holder->statisticsSynchronizer->AddUnitsKilled(2);
    EXPECT_NE(seenOnDisk.find("\"UnitsKilled\": 2"), std::string::npos) << seenOnDisk;
    auto* diplomat = world->CreateObject("Stats")->AddComponent<StatisticsDiplomat>();
    // The diplomat is given no reference to the holder, yet its calls must reach the same record:
    // 2 kills from above plus 1 by default make 3.
    diplomat->AddUnitsKilled();
    diplomat->AddGemsEarned(5);
    EXPECT_EQ(holder->statisticsSynchronizer->GetUnitsKilled(), 3);
    EXPECT_NE(ReadText(File("/stts.jpg")).find("\"GemsEarned\": 5"), std::string::npos);
}

// Counts saves of the progress file by its Open steps. The hook is installed after Start, so
// writing the first defaults is not counted, and the empty fault it returns lets each step go
// ahead.
TEST_F(Synchronizers, ARefusedPaymentLeavesTheFileAlone) {
    SynchronizersBase* holder = Start();
    int writes = 0;
    engine::ScopedFileFault count([&](engine::FileStep step, const std::string& path) {
        if (step == engine::FileStep::Open && path == File("/gprgs.png")) ++writes;
        return engine::FileFault{};
    });
    ShopDataSynchronizer& shop = *holder->shopDataSynchronizer;
    // Three refusals: one coin more than the balance of 1900, an amount of zero, and a negative
    // amount. None of them may touch the file.
    EXPECT_FALSE(shop.ReduceCoins(1901));
    EXPECT_FALSE(shop.ReduceCoins(0));
    EXPECT_FALSE(shop.ReduceGems(-5));
    EXPECT_EQ(writes, 0);
    shop.AddCoins(0);
    shop.AddGems(0);
    EXPECT_EQ(writes, 2);  // adding saves even when nothing changed
    // Spending the exact balance is allowed and leaves 0, so the limit is inclusive.
    EXPECT_TRUE(shop.ReduceCoins(1900));
    EXPECT_EQ(shop.gameProgressData.GetCoins(), 0);
    EXPECT_EQ(writes, 3);
}

// The record stores level names in lower case while the engine spells them with a capital, so
// matching has to ignore case in both directions.
TEST_F(Synchronizers, QualityLevelNamesMatchTheEnginesLevelsInTheRecordsLowerCase) {
    SynchronizersBase* holder = Start();  // the engine's own level names: Low, Medium, High
    SettingsSynchronizer& settings = *holder->settingsSynchronizer;
    EXPECT_EQ(settings.GetQualityLevel(), "high");
    EXPECT_EQ(settings.GetQualityLevelIndex(), 2) << "the saved default names the engine's High";
    struct Case {
        // The name handed to SetQualityLevel, in whatever case the caller used.
        const char* picked;
        // The engine's level index expected afterwards.
        int level;
        // The spelling expected in memory and in the file.
        const char* saved;
    } cases[] = {{"medium", 1, "medium"},
                 {"Low", 0, "low"},
                 {"high", 2, "high"},
                 {"HIGH", 2, "high"},
                 {"Ultra", 2, "ultra"}};  // no such level: stored, the engine stays where it was
    // The order of the cases matters: "Ultra" expects level 2 only because "HIGH" before it left
    // the engine there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        settings.SetQualityLevel(c.picked);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(settings.GetQualityLevel(), c.saved);
        EXPECT_NE(ReadText(File("/stngs.png")).find(std::string("\"QualityLevel\": \"") + c.saved + "\""),
                  std::string::npos);
    }
    // The index is looked up from the stored name, not from the engine. "ultra" matches no level
    // and gives -1 although the engine still runs at 2.
    EXPECT_EQ(settings.GetQualityLevelIndex(), -1);
}

/// Contents of a save file that are no record at all (a record with bad fields loads field by
/// field: damaged_saves_test.cpp).
struct Damage {
    // Label for the failure trace.
    const char* what;
    // The exact bytes put into the file, compared again with the copy that is set aside.
    std::string content;
};

// Different ways for a file to be no record: "[1, 2, 3]" is valid JSON of the wrong kind, and the
// last entry is a good record that the fixture's identity cipher passes on still enciphered. The
// truncated one carries a readable "de", so salvaging its intact part would show as a language
// other than the default "en".
std::vector<Damage> Damages() {
    return {
        {"garbage", "\x89PNG\r\n\x1a\n not a record at all"},
        {"truncated", "{\n    \"Language\": \"de\",\n    \"IsSou"},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"under the other cipher", Caesar().Encrypt(R"({"Language": "de"})")},
    };
}

// Tries each kind of damage on each of four records, 5 x 4 = 20 rounds, with one damaged file per
// round.
TEST_F(Synchronizers, ADamagedFileIsKeptAsideAndDefaultsLoad) {
    const char* files[] = {"/gprgs.png", "/stngs.png", "/stts.jpg", "/Units/Alpha.vrkfx"};
    for (const Damage& damage : Damages()) {
        for (const char* name : files) {
            SCOPED_TRACE(::testing::Message() << damage.what << " " << name);
            // Clears the defaults and the copy set aside by the round before, so that each round
            // meets exactly one file.
            std::filesystem::remove_all(root);
            // The root was just removed and an output stream creates no folders, so both levels
            // must exist before the text is written.
            ASSERT_TRUE(engine::Files::CreateDirectory(root + "/Units"));
            WriteText(File(name), damage.content);

            engine::LogCapture log;
            SynchronizersBase* holder = Start();
            ASSERT_NE(holder, nullptr);
            EXPECT_TRUE(log.Contains("SynchronizersBase loaded!"));
            EXPECT_EQ(ReadText(File(name) + ".corrupt"), damage.content);
            // Exactly one error, for the damaged file; the records that are merely missing must
            // not add to it.
            EXPECT_EQ(log.Errors(), 1u);
            EXPECT_TRUE(log.Contains(File(name))) << "the log names the file";
            EXPECT_FALSE(engine::Files::Exists(File(name) + ".2.corrupt"))
                << "set aside once, not per reload";

            // All four records are checked in each round, so damage to one must not disturb the
            // others either.
            EXPECT_EQ(holder->shopDataSynchronizer->gameProgressData.GetCoins(), 1900);
            EXPECT_EQ(holder->settingsSynchronizer->GetLanguage(), "en");
            EXPECT_EQ(holder->statisticsSynchronizer->GetUnitsKilled(), 0);
            EXPECT_EQ(holder->unitSynchronizer->GetUnit("Alpha")->CardsAmount, 0);
            // Fresh defaults are on disk and read back cleanly.
            Quit();
            // A new capture starts empty, so the error of the damaged start above does not count
            // against this one.
            engine::LogCapture again;
            Start();
            EXPECT_EQ(again.Errors(), 0u);
            Quit();
        }
    }
}

// Memory is the authority when a save fails: the change stays there, the file keeps its last good
// text, and the next save that succeeds brings the file up to date.
TEST_F(Synchronizers, AFailedWriteKeepsTheRecordAndTriesAgain) {
    SynchronizersBase* holder = Start();
    StatisticsSynchronizer& stats = *holder->statisticsSynchronizer;
    // Captured by reference in the hook, so clearing it later "frees" the disk without removing
    // the hook.
    bool full = true;
    engine::ScopedFileFault disk([&](engine::FileStep step, const std::string&) {
        return full && step == engine::FileStep::Write ? engine::FileFault{ENOSPC} : engine::FileFault{};
    });
    engine::LogCapture log;
    stats.AddUnitsKilled(1);
    EXPECT_EQ(stats.GetUnitsKilled(), 1);
    EXPECT_FALSE(stats.SaveData());
    EXPECT_TRUE(log.Contains(File("/stts.jpg")));
    // The failed write must not have damaged the old text: 0 on disk while memory says 1.
    EXPECT_NE(ReadText(File("/stts.jpg")).find("\"UnitsKilled\": 0"), std::string::npos);
    full = false;
    stats.AddUnitsKilled(1);
    // The save writes the whole record, so the kill that could not be stored is included: 1 + 1 =
    // 2.
    EXPECT_NE(ReadText(File("/stts.jpg")).find("\"UnitsKilled\": 2"), std::string::npos);
}

// Interrupts a save at each of its steps in turn. The folder is kept between rounds, so the
// expected balance grows by 10 each time: 1910, 1920 and so on up to 1950.
TEST_F(Synchronizers, ACrashDuringASaveLeavesAReadableRecord) {
    for (engine::FileStep crashAt : {engine::FileStep::Open, engine::FileStep::Write, engine::FileStep::Sync,
                                     engine::FileStep::Close, engine::FileStep::Rename}) {
        SCOPED_TRACE(int(crashAt));
        SynchronizersBase* holder = Start();
        holder->shopDataSynchronizer->AddCoins(10);
        // Taken after the completed save and before the interrupted one, so it is the last balance
        // known to be on disk.
        int coins = holder->shopDataSynchronizer->gameProgressData.GetCoins();
        {
            // Lives only inside the inner braces: the hook must be gone before the restart, which
            // needs working files.
            engine::ScopedFileFault power([&](engine::FileStep step, const std::string&) {
                return step == crashAt ? engine::FileFault{0, true} : engine::FileFault{};
            });
            holder->shopDataSynchronizer->AddCoins(5);
        }
        Quit();
        engine::LogCapture log;
        holder = Start();
        EXPECT_EQ(log.Errors(), 0u);
        // The 5 coins are lost in each round, even when the crash comes at Rename, because the old
        // record is not replaced until the rename goes through.
        EXPECT_EQ(holder->shopDataSynchronizer->gameProgressData.GetCoins(), coins);
        EXPECT_FALSE(engine::Files::Exists(File("/gprgs.png.corrupt")));
        Quit();
    }
}

// With nowhere to load from or save to, the game must still run on defaults held in memory.
TEST_F(Synchronizers, AnUnusableFolderDoesNotStopTheGame) {
    // A data folder below a plain file can be neither made nor written, even by root.
    WriteText(File("/plain"), "x");
    // Set before Start so that the very first load already meets the unusable path. File() keeps
    // pointing into the root, which TearDown removes.
    engine::Files::SetPersistentDataPath(File("/plain/skirmish"));
    engine::LogCapture log;
    SynchronizersBase* holder = Start();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(log.Contains("SynchronizersBase loaded!"));
    EXPECT_GT(log.Errors(), 0u);
    EXPECT_EQ(holder->settingsSynchronizer->GetLanguage(), "en");
    EXPECT_EQ(holder->shopDataSynchronizer->gameProgressData.GetCoins(), 1900);
    // The units come from the catalogue, so all four are there without a single file.
    EXPECT_EQ(holder->unitSynchronizer->GetAllUnits().size(), 4u);
    holder->shopDataSynchronizer->AddCoins(5);
    EXPECT_EQ(holder->shopDataSynchronizer->gameProgressData.GetCoins(), 1905);
    EXPECT_FALSE(holder->settingsSynchronizer->SaveData());
    // A few frames show that the world goes on updating with a holder that cannot save.
    world->RunFrames(3);
}

// Records written by the first run are read by the second, in which opening a file for a save
// fails.
TEST_F(Synchronizers, AReadOnlyFileSystemKeepsTheSavedRecords) {
    // A second that passes between the two starts moves the latest time the records have seen,
    // which is a write; the clock stands still so that only reading is tried.
    engine::ScopedClock clock(1'800'000'000);
    SynchronizersBase* holder = Start();
    holder->statisticsSynchronizer->AddVictories(2);
    Quit();
    // Installed between the two runs: the first must be able to store its 2 victories, the second
    // must not write.
    engine::ScopedFileFault readOnly([](engine::FileStep step, const std::string&) {
        return step == engine::FileStep::Open ? engine::FileFault{EROFS} : engine::FileFault{};
    });
    engine::LogCapture log;
    holder = Start();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(log.Errors(), 0u) << "reading needs no write";
    EXPECT_EQ(holder->statisticsSynchronizer->GetVictories(), 2);
    holder->statisticsSynchronizer->AddVictories(1);
    // 2 loaded plus 1 added, held in memory only; the file checked below still says 2.
    EXPECT_EQ(holder->statisticsSynchronizer->GetVictories(), 3);
    EXPECT_TRUE(log.Contains(File("/stts.jpg")));
    // The log must carry the system's own reason, so that a failed save can be explained from it.
    EXPECT_TRUE(log.Contains(std::strerror(EROFS)));
    EXPECT_NE(ReadText(File("/stts.jpg")).find("\"Victories\": 2"), std::string::npos);
}

// Uses real folder permissions instead of a fault hook. The files themselves stay writable, so a
// failing SaveData shows that a save needs to create or rename an entry in the folder, not just
// rewrite the file.
TEST_F(Synchronizers, AReadOnlyFolderDoesNotStopTheGame) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    Start();
    Quit();
    // Done after the first run has filled the folder. TearDown gives the owner full rights again,
    // without which the folder could not be emptied.
    ASSERT_EQ(::chmod(root.c_str(), 0555), 0);
    engine::LogCapture log;
    SynchronizersBase* holder = Start();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->statisticsSynchronizer->SaveData());
    holder->statisticsSynchronizer->AddDefeats(1);
    EXPECT_EQ(holder->statisticsSynchronizer->GetDefeats(), 1);
    EXPECT_TRUE(log.Contains(File("/stts.jpg")));
}

}  // namespace
}  // namespace game
