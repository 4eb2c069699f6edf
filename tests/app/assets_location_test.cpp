#include "app/assets_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// A prefix laid out as an install leaves it: bin/skirmish and share/skirmish/scenes/.
struct InstalledTree : ::testing::Test {
    fs::path prefix = fs::temp_directory_path() / ("skirmish-prefix-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(prefix / "bin");
        std::ofstream(prefix / "bin" / "skirmish") << "";
    }
    void TearDown() override { fs::remove_all(prefix); }
};

}  // namespace

TEST_F(InstalledTree, FindsTheAssetsBesideAnInstalledProgram) {
    fs::create_directories(prefix / "share" / "skirmish" / "scenes");
    fs::path found = app::InstalledAssetsBeside(prefix / "bin" / "skirmish", "../share/skirmish");
    EXPECT_EQ(found, (prefix / "share" / "skirmish").lexically_normal());
}

TEST_F(InstalledTree, AFolderWithoutScenesIsNotAnInstall) {
    // A stray share/skirmish (say, only the save folder of another tool) must not hide the
    // build tree's assets.
    fs::create_directories(prefix / "share" / "skirmish");
    EXPECT_TRUE(app::InstalledAssetsBeside(prefix / "bin" / "skirmish", "../share/skirmish").empty());
    EXPECT_TRUE(app::InstalledAssetsBeside({}, "../share/skirmish").empty());
}

TEST(AssetsLocation, ABuildTreeProgramUsesTheSourceAssets) {
    // The test program sits in the build folder, where nothing is installed beside it.
    EXPECT_TRUE(fs::is_directory(fs::path(app::DefaultAssetsDir()) / "scenes")) << app::DefaultAssetsDir();
}
