// The start-up check of the authored data: one row per kind of broken file, each on its own copy
// of the shipped assets (hard links, so the shipped files stay as they are), each naming the file
// and the field, none blocking on a FIFO, and none touching the save folder.

#include "game/battle/authored_data_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/files/files.h"
#include "engine/resources/resources.h"
#include "game/persistence/temp_data_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Maps each file's path to its text, so comparing two snapshots reveals added, removed and changed
// files. Entries that are not regular files are skipped: reading a FIFO without a writer would
// block.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().string()] = testing::ReadText(e.path().string());
    return files;
}

class AuthoredDataCheckTest : public testing::TempDataFolder {
protected:
    void TearDown() override {
        // The root is static, so it goes back to the shipped assets before the copy is deleted;
        // otherwise later tests would look into a folder that is gone.
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        if (!copy.empty()) fs::remove_all(copy, ec);
        TempDataFolder::TearDown();
    }
    /// A fresh copy of the shipped assets.
    std::string Copy() {
        std::error_code ec;
        if (!copy.empty()) fs::remove_all(copy, ec);
        // The copy lies beside the save folder, not inside it, so the snapshots of `root` do not
        // include it.
        copy = root + "-assets";
        // Folders are created anew and files are linked. Hard links exist only within one file
        // system, so the assets and the temporary folder must share one.
        fs::copy(engine::Resources::DefaultRoot(), copy,
                 fs::copy_options::recursive | fs::copy_options::create_hard_links);
        return copy;
    }
    static void Replace(const std::string& path, const std::string& text) {
        // Removing first is essential: the file shares its contents with the shipped one, and
        // opening it for writing would empty both. Removal drops just this link, and the stream
        // then creates a separate file.
        fs::remove_all(path);
        std::ofstream(path) << text;
    }
    static void Edit(const std::string& path, const std::string& from, const std::string& to) {
        std::string text = testing::ReadText(path);
        // If the shipped file no longer contains the fragment, the test says so, instead of going
        // on with an unbroken file.
        ASSERT_NE(text.find(from), std::string::npos) << path << " has no " << from;
        // Changes the first occurrence only and writes through Replace, which keeps the shipped
        // file untouched.
        Replace(path, text.replace(text.find(from), from.size(), to));
    }
    std::string copy;
};

TEST_F(AuthoredDataCheckTest, TheShippedDataPasses) {
    std::vector<std::string> problems = AuthoredDataCheck::Problems();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Each row breaks one thing in a fresh copy, so the reported problem can only come from that row's
// change.
TEST_F(AuthoredDataCheckTest, EachKindOfBrokenFileStopsTheStartNamingIt) {
    // Relative to the assets folder; the lambdas that use it put the copy's path in front.
    const std::string tank = "/Unit Source/Units/Tanks/Bulldog.json";
    struct Case {
        const char* name;
        std::function<void(const std::string&)> breakIt;
        const char* said;  // a fragment of the problem line: the file, the field
    };
    // The wrong-type row slips a string in as the value of UnlocksAt and hands the old number to a
    // new key "_", so the file remains valid JSON and the field check has to find the fault.
    const Case cases[] = {
        {"an empty unit definition", [&](const std::string& a) { Replace(a + tank, ""); },
         "Bulldog.json: not valid JSON"},
        {"a unit field of the wrong type",
         [&](const std::string& a) { Edit(a + tank, "\"UnlocksAt\": ", "\"UnlocksAt\": \"x\", \"_\": "); },
         "Bulldog.json: field 'UnlocksAt'"},
        {"a duplicated unit definition",
         [&](const std::string& a) { fs::copy_file(a + tank, a + "/Unit Source/Units/Tanks/Bulldog2.json"); },
         "Bulldog2.json: field 'FileName'"},
        {"no unit definitions of a kind",
         [](const std::string& a) {
             for (auto& e : fs::directory_iterator(a + "/Unit Source/Units/Ships")) fs::remove_all(e.path());
         },
         "Ships/: no unit definitions"},
        {"a unit definition that is a FIFO",
         [&](const std::string& a) {
             fs::remove(a + tank);
             // Nothing ever writes to this FIFO, so opening it for reading would hang the test;
             // the check has to look at the kind of file first.
             ASSERT_EQ(::mkfifo((a + tank).c_str(), 0644), 0);
         },
         "Bulldog.json: cannot be read (is not a regular file"},
        {"a unit definition that is a folder",
         [&](const std::string& a) { fs::remove(a + tank), fs::create_directory(a + tank); },
         "Bulldog.json: cannot be read (is a folder)"},
        {"an empty map", [](const std::string& a) { Replace(a + "/Maps/Tanks/Crossroads.json", ""); },
         "Crossroads.json"},
        {"a duplicated chest",
         [](const std::string& a) { fs::copy_file(a + "/Chests/Wooden.json", a + "/Chests/Wooden2.json"); },
         "Wooden2.json: field 'saveable.ID'"},
        {"a missing chest", [](const std::string& a) { fs::remove(a + "/Chests/Sapphire.json"); },
         "field 'SapphireChest'"},
        {"a missing chest container",
         [](const std::string& a) { fs::remove(a + "/Containers/ChestsContainer.json"); },
         "no ChestsContainer"},
        {"an achievement of an unknown event",
         [](const std::string& a) {
             Edit(a + "/Achievements/Kill10.json", "\"OnEnemyKilled\"", "\"OnNothing\"");
         },
         "Kill10.json"},
        {"a duplicated achievement",
         [](const std::string& a) {
             // The copy keeps its file name but sits one folder deeper, so the message must
             // include the subfolder to tell the two apart, and the search must go into subfolders
             // to find it.
             fs::create_directory(a + "/Achievements/More");
             fs::copy_file(a + "/Achievements/Kill10.json", a + "/Achievements/More/Kill10.json");
         },
         "More/Kill10.json: field 'ID'"},
        {"an empty item pool",
         [](const std::string& a) {
             const std::string pool = a + "/Game Pools/TankItemPool.json";
             nlohmann::json t = nlohmann::json::parse(testing::ReadText(pool));
             // Emptied by parsing and writing back, so the file stays well formed and only the
             // emptiness of the list can be reported.
             t["components"][0]["PoolsList"] = nlohmann::json::array();
             Replace(pool, t.dump());
         },
         "TankItemPool.json: field 'PoolsList': empty"},
        {"a scene list that is a FIFO",
         [](const std::string& a) {
             fs::remove(a + "/scenes/build.json");
             ASSERT_EQ(::mkfifo((a + "/scenes/build.json").c_str(), 0644), 0);
         },
         "build.json: cannot be read (is not a regular file"},
        {"a missing scene", [](const std::string& a) { fs::remove(a + "/scenes/MainMenu.json"); },
         "scene 'MainMenu' has no file"},
        {"an empty template", [](const std::string& a) { Replace(a + "/UI Source/BattleUI.json", ""); },
         "BattleUI.json"},
    };
    // A save folder from an earlier run; nothing of it may change.
    Start();
    Quit();
    // Taken after the run has ended, and compared after every row: checking the assets must not
    // write, add or delete anything here.
    const auto saves = Snapshot(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string assets = Copy();
        c.breakIt(assets);
        // Done after the damage, so the check never sees the copy intact.
        engine::Resources::SetRoot(assets);
        std::ostringstream err;
        EXPECT_FALSE(AuthoredDataCheck::Passes(err));
        // Only a fragment is compared, since the full line also depends on the temporary path; a
        // mismatch prints the whole report.
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        EXPECT_EQ(Snapshot(root), saves);
    }
}

TEST_F(AuthoredDataCheckTest, AnAssetsPathThatIsNoFolderIsNamedAsGiven) {
    // This path exists but is not a folder, which is a different case from a missing one.
    engine::Resources::SetRoot("/dev/null");
    std::ostringstream err;
    EXPECT_FALSE(AuthoredDataCheck::Passes(err));
    // The whole output is compared here: exactly one line, with no follow-up complaints about
    // files that could not be found below it.
    EXPECT_EQ(err.str(), "/dev/null: the authored data folder is not a folder\n");
}

}  // namespace
}  // namespace game
