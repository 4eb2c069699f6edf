/*
 * Checks that file writes either happen whole or leave the old content, and covers reading, moving
 * aside, folder creation and the choice of the data folder. Each test works in a fresh temporary
 * folder that TearDown removes. Fault hooks are called at the steps of a write: open, write, sync,
 * close, rename, sync folder. A hook can make a step fail, act out a crash, or just watch by
 * returning an empty FileFault. The hook and the data path are process-wide, so TearDown clears
 * both.
 */
#include "engine/files/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X's in place with the name it chose.
        char pattern[] = "/tmp/skirmish-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override {
        // The hook goes before the clean-up. Permissions are given back so that a folder a test
        // had locked can be emptied, and the error_code forms keep a failure here from throwing.
        Files::SetFaultHook({});
        Files::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root, ec);
    }
    std::string Read(const std::string& path) {
        FileReadResult r = Files::ReadAll(path);
        EXPECT_TRUE(r.Ok()) << path << ": " << r.error;
        return r.text;
    }
    std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(root))
            names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to compare reliably.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string root;
};

TEST_F(FilesTest, WriteThenReadGivesTheBytesBack) {
    std::string path = root + "/a.png";
    // The length is given because the text holds a zero byte, where a plain literal would be cut
    // off. The last bytes are not valid UTF-8, so this also shows that content is not treated as
    // text.
    std::string bytes("{\"x\":1}\n\0\xff\xed\xa0\x80", 13);
    ASSERT_TRUE(Files::WriteAtomic(path, bytes));
    EXPECT_EQ(Read(path), bytes);
    // Shorter than the first content, so any tail of the old file left behind would show.
    ASSERT_TRUE(Files::WriteAtomic(path, "short"));
    EXPECT_EQ(Read(path), "short");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.png"});  // no temporary left behind
}

TEST_F(FilesTest, ReadTellsMissingFromUnreadable) {
    FileReadResult missing = Files::ReadAll(root + "/none");
    EXPECT_TRUE(missing.NotFound());
    // A folder exists but can't be read as a file, so it must give an error other than not found.
    FileReadResult folder = Files::ReadAll(root);
    EXPECT_FALSE(folder.Ok());
    EXPECT_FALSE(folder.NotFound());
    EXPECT_FALSE(folder.error.empty());
}

TEST_F(FilesTest, AFailedStepLeavesTheOldFileWhole) {
    const std::string path = root + "/rec.png";
    // SyncFolder is absent because it follows the rename, when the new content already stands
    // under the final name and the old record can no longer be expected.
    for (FileStep failing :
         {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Close, FileStep::Rename}) {
        for (bool crash : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "step " << int(failing) << (crash ? " crash" : " error"));
            ASSERT_TRUE(Files::WriteAtomic(path, "old record"));
            {
                // The hook lives only in this block, so the later write of "next" runs without
                // faults. An error carries ENOSPC and a crash carries no error number; an empty
                // FileFault lets the other steps go on.
                ScopedFileFault fault([&](FileStep step, const std::string&) {
                    return step == failing ? FileFault{crash ? 0 : ENOSPC, crash} : FileFault{};
                });
                std::string error;
                EXPECT_FALSE(Files::WriteAtomic(path, "the new record, longer than the old one", &error));
                if (!crash) {
                    EXPECT_EQ(error, std::strerror(ENOSPC));
                }
            }
            EXPECT_EQ(Read(path), "old record");
            // A crash leaves its temporary file; the next start clears it away.
            if (crash) Files::RemoveStaleTemporaries(root);
            // After a plain error the write has to remove its own temporary file; after a crash
            // that is left to RemoveStaleTemporaries.
            if (!crash) {
                for (const std::string& name : Entries()) EXPECT_FALSE(Files::IsTemporaryName(name)) << name;
            }
            // The next write goes through, over whatever a crash left.
            ASSERT_TRUE(Files::WriteAtomic(path, "next"));
            EXPECT_EQ(Read(path), "next");
        }
    }
}

TEST_F(FilesTest, AFirstWriteThatFailsLeavesNoFile) {
    const std::string path = root + "/new.png";
    // Failing at Sync means the temporary file has been written but not yet renamed, so nothing
    // may stand under the final name.
    ScopedFileFault fault([](FileStep step, const std::string&) {
        return step == FileStep::Sync ? FileFault{EIO} : FileFault{};
    });
    EXPECT_FALSE(Files::WriteAtomic(path, "x"));
    EXPECT_FALSE(Files::Exists(path));
}

TEST_F(FilesTest, WriteIntoAMissingFolderFails) {
    std::string error;
    EXPECT_FALSE(Files::WriteAtomic(root + "/no/such/folder/f", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, MoveAsideNeverReusesAName) {
    const std::string path = root + "/stngs.png";
    std::string moved;
    // The unnamed stream is closed at the end of the statement, so the text is on file before the
    // move.
    std::ofstream(path) << "first";
    ASSERT_TRUE(Files::MoveAside(path, &moved));
    EXPECT_EQ(moved, path + ".corrupt");
    std::ofstream(path) << "second";
    // The plain ".corrupt" name is taken by now, so the number 2 goes in before the suffix and the
    // first copy survives.
    ASSERT_TRUE(Files::MoveAside(path, &moved));
    EXPECT_EQ(moved, path + ".2.corrupt");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Read(path + ".corrupt"), "first");
    EXPECT_EQ(Read(path + ".2.corrupt"), "second");
}

TEST_F(FilesTest, CreateDirectoryMakesParents) {
    std::string deep = root + "/a/b/c/";
    EXPECT_TRUE(Files::CreateDirectory(deep));
    EXPECT_TRUE(Files::DirectoryExists(root + "/a/b/c"));
    EXPECT_TRUE(Files::CreateDirectory(deep));  // already there
    std::ofstream(root + "/file") << "x";
    EXPECT_TRUE(Files::FileExists(root + "/file"));
    EXPECT_FALSE(Files::DirectoryExists(root + "/file"));
    std::string error;
    // A parent that is a regular file can't hold a folder, so creation must fail with a message.
    EXPECT_FALSE(Files::CreateDirectory(root + "/file/sub", &error));
    EXPECT_FALSE(error.empty());
}

/// Sets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied before the variable changes, since getenv's pointer may not
        // survive setenv.
        if (const char* old = std::getenv(name)) previous = old, had = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had)
            ::setenv(name, previous.c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    // Kept as a pointer and used again in the destructor, so the name must outlive the object; the
    // tests pass literals.
    const char* name;
    std::string previous;
    // Tells a variable that was unset from one that was empty, so the destructor can restore
    // either state.
    bool had = false;
};

TEST_F(FilesTest, PersistentDataPathChoosesAndCreatesTheFolder) {
    {
        // The path is worked out again at each call, so every block sees its own environment. An
        // absolute XDG_DATA_HOME comes first, and its trailing slash must not be doubled.
        ScopedEnv xdg("XDG_DATA_HOME", (root + "/xdg/").c_str());
        EXPECT_EQ(Files::PersistentDataPath(), root + "/xdg/skirmish");
        EXPECT_TRUE(Files::DirectoryExists(root + "/xdg/skirmish"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", (root + "/home").c_str());
        EXPECT_EQ(Files::PersistentDataPath(), root + "/home/.local/share/skirmish");
        EXPECT_TRUE(Files::DirectoryExists(root + "/home/.local/share/skirmish"));
    }
    {
        // A relative XDG_DATA_HOME is passed over, and the path falls back to HOME as if it were
        // unset.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
        ScopedEnv home("HOME", (root + "/home2").c_str());
        EXPECT_EQ(Files::PersistentDataPath(), root + "/home2/.local/share/skirmish");
    }
    // A path set by hand wins over the environment: trailing slashes are dropped and no "skirmish"
    // folder is added.
    Files::SetPersistentDataPath(root + "/given//");
    EXPECT_EQ(Files::PersistentDataPath(), root + "/given");
    EXPECT_TRUE(Files::DirectoryExists(root + "/given"));
}

TEST_F(FilesTest, NothingInTheTemporaryFilesWayBlocksAWrite) {
    const std::string path = root + "/gprgs.png";
    // What an older run or a crash may leave beside the file: a folder and a file of the old
    // fixed temporary name.
    std::filesystem::create_directories(path + ".tmp");
    std::ofstream(path + ".tmp/inside") << "x";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Files::WriteAtomic(path, "record " + std::to_string(i)));
        EXPECT_EQ(Read(path), "record " + std::to_string(i));
    }
    // The temporary file of a write has a name of its own, in the same folder.
    std::vector<std::string> during;
    // At the rename step the temporary file is complete but still has its own name, so listing the
    // folder here catches it.
    ScopedFileFault look([&](FileStep step, const std::string&) {
        if (step == FileStep::Rename) during = Entries();
        return FileFault{};
    });
    ASSERT_TRUE(Files::WriteAtomic(path, "next"));
    auto temp = std::find_if(during.begin(), during.end(), [](const std::string& n) {
        // The old folder "gprgs.png.tmp" fits both the prefix and the suffix, so it has to be
        // excluded by name.
        return n.starts_with("gprgs.png.") && n.ends_with(".tmp") && n != "gprgs.png.tmp";
    });
    EXPECT_NE(temp, during.end());
}

TEST_F(FilesTest, AWriteFlushesTheFolderAfterTheRename) {
    std::vector<FileStep> steps;
    ScopedFileFault record([&](FileStep step, const std::string&) {
        steps.push_back(step);
        return FileFault{};
    });
    ASSERT_TRUE(Files::WriteAtomic(root + "/f", "x"));
    // Sync comes before Rename so the new name never points at unwritten data, and SyncFolder
    // after it because the rename itself is stored in the folder.
    EXPECT_EQ(steps, (std::vector<FileStep>{FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Close,
                                            FileStep::Rename, FileStep::SyncFolder}));
}

TEST_F(FilesTest, StaleTemporaryFilesAreRemovedAndNothingElse) {
    const struct {
        const char* name;
        bool folder;
        bool removed;
    } entries[] = {
        {"gprgs.png.Ab12Cd.tmp", false, true},  // a crash between writing and renaming
        {"stngs.png.tmp", false, true},         // the fixed name of older versions
        {"gprgs.png", false, false},
        {"stts.jpg.corrupt", false, false},
        {"snd.png.tmp", true, false},  // a folder is the player's, not a leftover
        {"tmp", false, false},
    };
    for (const auto& e : entries) {
        if (e.folder)
            std::filesystem::create_directories(root + "/" + e.name);
        else
            std::ofstream(root + "/" + e.name) << "x";
    }
    // Two regular files end in ".tmp"; the folder with that ending and the file named just "tmp"
    // don't count.
    EXPECT_EQ(Files::RemoveStaleTemporaries(root), 2);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(Files::Exists(root + "/" + e.name), !e.removed);
    }
}

TEST_F(FilesTest, ReadingASpecialFileNeverBlocks) {
    const std::string fifo = root + "/gprgs.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    FileReadResult r = Files::ReadAll(fifo);  // would wait for a writer forever if it opened blocking
    EXPECT_FALSE(r.Ok());
    EXPECT_FALSE(r.NotFound());
    EXPECT_NE(r.error.find("not a regular file"), std::string::npos) << r.error;
    // This device never reaches an end, so reading until end of file would not finish.
    FileReadResult device = Files::ReadAll("/dev/zero");
    EXPECT_FALSE(device.Ok());
}

}  // namespace
}  // namespace engine
