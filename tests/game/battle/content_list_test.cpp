/*
 * Writes small sets of unit and map files into a temporary folder, runs PrintContentList over them
 * and checks its exit code and both output streams. The code is 0 when everything reads well, 2
 * for an unknown kind, and 5 when content is broken or there is none. The resource root and the
 * data path are process-wide settings, so the fixture points them at its folder and moves them
 * away again. Files must go through Write, which also drops the resource cache.
 */
#include "game/battle/content_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/resources/resources.h"

namespace {

// A valid tank that the other tests start from. The broken variants replace exact pieces of this
// text, so changing its spelling or spacing means changing those pieces too.
const char* kTank =
    R"({"$type": "Tank", "DisplayName": "Tiny Gunner", "FileName": "TinyGunner", "cardType": "Rare",
  "UnlocksAt": 3, "HP": {"_defaultValue": 100}, "Damage": {"_defaultValue": 20}, "Speed": {"_defaultValue": 3},
  "RotateSpeed": {"_defaultValue": 90}, "ReloadSpeed": {"_defaultValue": 1.5}})";

const char* kMap = R"({"$type": "Template", "name": "Field", "components": [{"type": "MapLoadingScript",
  "MapName": "Field", "SpawnerRed": {"ref": "Red"}}], "children": [{"name": "Red"}]})";

class ContentList : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/skirmish-content-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        engine::Resources::SetRoot(root);
        // The list looks at the data folder's unit files; this one has none unless a test writes them.
        engine::Files::SetPersistentDataPath(root + "/data");
    }
    // The global paths are moved off the folder before it is deleted, and load errors are cleared
    // so that those provoked here do not reach the next test.
    void TearDown() override {
        engine::Files::SetPersistentDataPath("");
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        engine::Resources::ClearErrors();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path file = std::filesystem::path(root) / relative;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // cache is dropped. Without ClearCache a file rewritten in mid-test could still be
        // answered with its old content.
        std::ofstream(file) << text;
        engine::Resources::ClearCache();
    }
    int List(const std::string& kind) {
        // Both streams are emptied first, so the checks see the output of the latest run only.
        out.str("");
        err.str("");
        engine::LogCapture quiet;
        return game::PrintContentList(kind, out, err);
    }
    std::string root;
    std::ostringstream out, err;
};

}  // namespace

TEST_F(ContentList, ListsDefinitionsWithBaseValuesAndMaps) {
    Write("Unit Source/Units/Tanks/TinyGunner.json", kTank);
    Write("Maps/Tanks/Field.json", kMap);
    EXPECT_EQ(List("tanks"), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("TinyGunner"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Tiny Gunner\""), std::string::npos);
    EXPECT_NE(text.find("Rare"), std::string::npos);
    EXPECT_NE(text.find("unlocks at 3"), std::string::npos);
    // One string covers the order of the values and their format: 100 and 1.5 appear without
    // padding zeros.
    EXPECT_NE(text.find("HP 100 Damage 20 Speed 3 RotateSpeed 90 ReloadSpeed 1.5"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Field"), std::string::npos);
    EXPECT_TRUE(err.str().empty()) << err.str();
}

TEST_F(ContentList, BrokenFilesAnswerNonZeroNamingFileAndField) {
    // The tank is valid here, so the failure can come only from the map, whose MapName is a number
    // instead of a string.
    Write("Unit Source/Units/Tanks/TinyGunner.json", kTank);
    Write("Maps/Tanks/Field.json",
          R"({"$type": "Template", "name": "Field", "components": [{"type": "MapLoadingScript",
      "MapName": 7}]})");
    EXPECT_EQ(List("tanks"), 5);
    EXPECT_NE(err.str().find("Field"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("MapName"), std::string::npos) << err.str();

    // Repairs the map first, so that the second failure comes from the unit file alone.
    Write("Maps/Tanks/Field.json", kMap);
    Write("Unit Source/Units/Tanks/Broken.json", R"({"$type": "Tank", "UnlocksAt": "soon"})");
    EXPECT_EQ(List("tanks"), 5);
    EXPECT_NE(err.str().find("Broken"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("UnlocksAt"), std::string::npos) << err.str();
}

TEST_F(ContentList, UnknownKindAndEmptyKindAreErrors) {
    // An unknown kind has a code of its own, distinct from the 5 of a known kind that has no
    // content.
    EXPECT_EQ(List("planes"), 2);
    EXPECT_NE(err.str().find("planes"), std::string::npos);
    EXPECT_EQ(List("ships"), 5);  // nothing authored under the temporary root
}

TEST_F(ContentList, EachBrokenDefinitionIsNamedWithItsFileAndField) {
    // kTank with one part changed.
    auto tank = [](const std::string& from, const std::string& to) {
        std::string text = kTank;
        // The piece must occur in kTank word for word: if find misses, replace throws instead of
        // quietly testing an unchanged tank.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // An empty list of fragments marks a case that must succeed.
    struct Case {
        const char* what;
        std::string file, text;
        std::vector<std::string> named;  // fragments the error output must hold
    } cases[] = {
        {"no health",
         "Tanks/NoHP.json",
         tank(R"("HP": {"_defaultValue": 100}, )", ""),
         {"NoHP.json", "'HP'", "required"}},
        {"health without a value",
         "Tanks/NoValue.json",
         tank(R"({"_defaultValue": 100})", "{}"),
         {"NoValue.json", "HP._defaultValue", "required"}},
        {"a negative health",
         "Tanks/Sunk.json",
         tank(R"("HP": {"_defaultValue": 100})", R"("HP": {"_defaultValue": -5})"),
         {"Sunk.json", "HP._defaultValue"}},
        {"a negative top level",
         "Tanks/Cap.json",
         tank(R"("HP": {"_defaultValue": 100})", R"("HP": {"_defaultValue": 100, "_maxLevel": -1})"),
         {"Cap.json", "HP._maxLevel"}},
        {"a value of the wrong kind",
         "Tanks/Kind.json",
         tank(R"("UnlocksAt": 3)", R"("UnlocksAt": "three")"),
         {"Kind.json", "UnlocksAt"}},
        {"only a string", "Tanks/Lone.json", R"("TinyGunner")", {"Lone.json"}},
        {"a path for a file name",
         "Tanks/Escape.json",
         tank(R"("FileName": "TinyGunner")", R"("FileName": "../../escaped")"),
         {"Escape.json", "FileName", "plain file name"}},
        {"a backslash",
         "Tanks/Back.json",
         tank(R"("FileName": "TinyGunner")", R"("FileName": "a\\b")"),
         {"Back.json", "FileName"}},
        {"an empty file name",
         "Tanks/Empty.json",
         tank(R"("FileName": "TinyGunner")", R"("FileName": "")"),
         {}},
        {"a control character",
         "Tanks/Bell.json",
         tank(R"("FileName": "TinyGunner")", R"("FileName": "a\u0007b")"),
         {"Bell.json", "FileName"}},
        {"a second unit of one file name",
         "Ships/Twin.json",
         tank(R"("$type": "Tank")", R"("$type": "Ship")"),
         {"Twin.json", "FileName", "TinyGunner", "already"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's file, which would otherwise fail this one too. The Write
        // calls below create the folders again and clear the cache.
        std::filesystem::remove_all(root);
        Write("Unit Source/Units/Tanks/TinyGunner.json", kTank);
        Write("Maps/Tanks/Field.json", kMap);
        Write("Unit Source/Units/" + c.file, c.text);
        // The kind stays "tanks" even for the ship in Twin.json: a FileName must be unique across
        // all kinds, so a clash with a ship is reported here as well.
        int code = List("tanks");
        if (c.named.empty()) {
            // An empty FileName takes the asset's name, as the editor gives it.
            EXPECT_EQ(code, 0) << err.str();
            continue;
        }
        EXPECT_EQ(code, 5) << out.str();
        for (const std::string& fragment : c.named)
            EXPECT_NE(err.str().find(fragment), std::string::npos) << fragment << "\n" << err.str();
    }
}

TEST_F(ContentList, AMapPastTheSizeLimitIsBroken) {
    Write("Unit Source/Units/Tanks/TinyGunner.json", kTank);
    std::string huge = R"({"$type": "Template", "name": "Huge", "children": [)";
    // With the root that makes 2501 objects, well over the limit of 2000. The comma goes before
    // each child but the first, which keeps the JSON valid.
    for (int i = 0; i < 2500; ++i) huge += std::string(i ? "," : "") + R"({"name": "Rock"})";
    Write("Maps/Tanks/Field.json", kMap);
    Write("Maps/Tanks/Huge.json", huge + "]}");
    EXPECT_EQ(List("tanks"), 5);
    EXPECT_NE(err.str().find("Huge.json"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("at most 2000"), std::string::npos) << err.str();
    // The valid Field map stays beside it, so the failure belongs to Huge alone, and a broken map
    // must not appear in the listing.
    EXPECT_EQ(out.str().find("Huge"), std::string::npos) << "not offered as a map";
}

TEST_F(ContentList, ShipsShowTheirCannonLayoutAndAMountWithoutACannon) {
    Write("Unit Source/Prefabs/Cannon.json", R"({"$type": "Template", "name": "Cannon"})");
    Write("Maps/Ships/Bay.json",
          R"({"$type": "Template", "name": "Bay", "components": [{"type": "MapLoadingScript",
      "MapName": "Bay"}]})");
    // This mount, at x = 0.4 with rotation 0, counts as starboard. The other two, at x = -0.4
    // turned by 180 and at y = 0.9 turned by 90, count as port and bow, which gives 1, 1, 1 and 0
    // for the stern.
    const std::string cannon =
        R"({"templateObject": {"asset": "Unit Source/Prefabs/Cannon"}, "pos": [0.4, 0.2], "rot": 0,
      "rotationRange": 90})";
    Write("Unit Source/Units/Ships/Cutter.json",
          R"({"$type": "Ship", "FileName": "Cutter", "sideGunfire": true,
      "HP": {"_defaultValue": 300}, "Damage": {"_defaultValue": 20}, "Speed": {"_defaultValue": 2},
      "RotateSpeed": {"_defaultValue": 40}, "ReloadSpeed": {"_defaultValue": 3}, "cannons": [)" +
              cannon + R"(, {"templateObject": {"asset": "Unit Source/Prefabs/Cannon"}, "pos": [-0.4, 0.2],
      "rot": 180}, {"templateObject": {"asset": "Unit Source/Prefabs/Cannon"}, "pos": [0, 0.9], "rot": 90}]})");
    EXPECT_EQ(List("ships"), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("cannons 3: starboard 1, port 1, bow 1, stern 0 (broadside steering)"),
              std::string::npos)
        << text;
    // Positions are printed with two decimals, and the traverse of 90 comes from the mount's
    // rotationRange.
    EXPECT_NE(text.find("starboard (0.40, 0.20)"), std::string::npos) << text;
    EXPECT_NE(text.find("traverse 90"), std::string::npos) << text;

    // Overwrites the same ship with a single mount that names no cannon. The message must give the
    // index of the mount, so that an author can find it among several.
    Write("Unit Source/Units/Ships/Cutter.json", R"({"$type": "Ship", "FileName": "Cutter",
      "HP": {"_defaultValue": 300}, "Damage": {"_defaultValue": 20}, "Speed": {"_defaultValue": 2},
      "RotateSpeed": {"_defaultValue": 40}, "ReloadSpeed": {"_defaultValue": 3}, "cannons": [{"pos": [0.4, 0]}]})");
    EXPECT_EQ(List("ships"), 5);
    EXPECT_NE(err.str().find("Cutter.json: field 'cannons[0].templateObject': missing"), std::string::npos)
        << err.str();
}

TEST_F(ContentList, SavedProgressOfAMissingDefinitionIsNamed) {
    Write("Unit Source/Units/Tanks/TinyGunner.json", kTank);
    Write("Maps/Tanks/Field.json", kMap);
    // The path is relative to the temporary root and lands in the data folder chosen in SetUp.
    // Progress belongs to a definition when the file's stem equals its FileName, so this one is
    // accepted.
    Write("data/Units/TinyGunner.vrkfx", "{}");
    ASSERT_EQ(List("tanks"), 0) << err.str();
    Write("data/Units/Retired.vrkfx", "{}");
    EXPECT_EQ(List("tanks"), 5);
    EXPECT_NE(err.str().find("no definition has the FileName 'Retired'"), std::string::npos) << err.str();
    // Only the progress file without a definition may be named; the matching one stays out of the
    // errors.
    EXPECT_EQ(err.str().find("TinyGunner"), std::string::npos) << err.str();
}
