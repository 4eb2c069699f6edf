/*
 * Checks a lookup that finds a settings asset by type alone, wherever it lies under the resource
 * root, and answers it only when exactly one exists. Each test gets an empty temporary folder as
 * root, fills it with JSON files through Write and then asks Instance. A found instance is static
 * state shared between tests, so it is forgotten before and after each one.
 */
#include "game/runtime/scriptable_singleton.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/resources.h"

namespace {

class TestSettingsAsset : public game::ScriptableSingleton<TestSettingsAsset> {
public:
    int Value = 0;
    static void Describe(engine::TypeDescriptor<TestSettingsAsset>& d) {
        d.Field("Value", &TestSettingsAsset::Value);
    }
};
REGISTER_ASSET(TestSettingsAsset);

class ScriptableSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this must be a writable array.
        char pattern[] = "/tmp/skirmish-assets-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        engine::Resources::SetRoot(root);
        TestSettingsAsset::ForgetInstance();
    }
    void TearDown() override {
        TestSettingsAsset::ForgetInstance();
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        engine::Resources::ClearErrors();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, int value) {
        std::filesystem::path file = std::filesystem::path(root) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"$type": "TestSettingsAsset", "Value": )" << value << "}";
        // A test may write after a request has already searched, so the next one must not rest on
        // what was cached before this file existed.
        engine::Resources::ClearCache();
    }
    std::string root;
};

}  // namespace

TEST_F(ScriptableSingletonTest, NoAssetLogsAndAnswersNoneEachTime) {
    engine::LogCapture log;
    EXPECT_EQ(TestSettingsAsset::Instance(), nullptr);
    EXPECT_EQ(TestSettingsAsset::Instance(), nullptr);
    EXPECT_EQ(log.Count("no asset of type TestSettingsAsset"), 2u);
    Write("Settings/Only.json", 3);  // found on the next request, since nothing was kept
    ASSERT_NE(TestSettingsAsset::Instance(), nullptr);
}

TEST_F(ScriptableSingletonTest, OneAssetIsFoundAnywhereAndKept) {
    Write("Deep/Folder/Only.json", 7);
    TestSettingsAsset* first = TestSettingsAsset::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value, 7);
    // With the resource cache emptied, the same pointer shows that the singleton keeps its own
    // reference.
    engine::Resources::ClearCache();
    EXPECT_EQ(TestSettingsAsset::Instance(), first);
}

TEST_F(ScriptableSingletonTest, TwoAssetsAreAnErrorOnEveryRequest) {
    Write("A.json", 1);
    // Another name and folder still collide, since only the type counts.
    Write("B/B.json", 2);
    engine::LogCapture log;
    EXPECT_EQ(TestSettingsAsset::Instance(), nullptr);
    EXPECT_EQ(TestSettingsAsset::Instance(), nullptr);
    EXPECT_EQ(log.Count("more than one asset of type TestSettingsAsset"), 2u);
}
