#pragma once

// The shipped data files and a fresh, empty save folder for one test, both given back after it:
// every test that runs the real game content starts from a new install.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/files/files.h"
#include "engine/resources/resources.h"

namespace test_support {

class ShippedData {
public:
    /// Points the save folder at a new folder /tmp/<name>-XXXXXX and the resources at the shipped
    /// data; call with ASSERT_TRUE from SetUp.
    ::testing::AssertionResult Enter(const std::string& name) {
        std::string pattern = "/tmp/" + name + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) return ::testing::AssertionFailure() << "no folder " << pattern;
        dataFolder = pattern;
        oldData = engine::Files::PersistentDataPath();
        engine::Files::SetPersistentDataPath(dataFolder);
        oldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        entered = true;
        return ::testing::AssertionSuccess();
    }
    /// Gives back the resource root and save folder of before, and removes the test's folder.
    void Leave() {
        if (!entered) return;
        entered = false;
        engine::Resources::SetRoot(oldRoot);
        engine::Files::SetPersistentDataPath(oldData);
        std::filesystem::remove_all(dataFolder);
    }
    const std::string& Folder() const { return dataFolder; }

private:
    std::string dataFolder, oldData, oldRoot;
    bool entered = false;
};

}  // namespace test_support
