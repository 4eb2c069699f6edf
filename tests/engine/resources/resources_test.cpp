/*
 * Checks how assets are found, loaded, cached and reported, against a good data root, a broken one
 * and temporary folders written by the tests themselves. Root, cache and error list are static
 * state behind Resources, so a fixture chooses the root and empties the error list before a test,
 * then restores the default root afterwards. The tests compare returned pointers to tell cached
 * objects from new ones. Failures are read back through the error list, a LogCapture or a
 * ReadContext.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/font.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "probe_types.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // Empties the error list after the switch, so error counts checked later start from zero for
    // the new root.
    void UseRoot(const std::string& dir) {
        Resources::SetRoot(dir);
        Resources::ClearErrors();
    }
    void SetUp() override { UseRoot(probe::DataRoot("resources")); }
    void TearDown() override {
        // The root is static and would otherwise carry over into whichever test runs next in this
        // process.
        Resources::SetRoot(Resources::DefaultRoot());
        Resources::ClearErrors();
    }
};

// Keeps the order of the list, so comparing the result with a literal checks the sorting as well
// as the contents.
std::vector<std::string> Names(const auto& assets) {
    std::vector<std::string> out;
    for (auto& a : assets) out.push_back(a->GetName());
    return out;
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderInFileNameOrderAndOnlyTheAskedType) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(Resources::LoadAll<probe::Unit>("Records/Units")), (V{"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(Names(Resources::LoadAll<probe::Unit>("Records/Units/")), (V{"Alpha", "Bravo", "Charlie"}));
    // Alpha is a ship, so asking for tanks leaves it out, while asking for units takes it in.
    EXPECT_EQ(Names(Resources::LoadAll<probe::Tank>("Records/Units")), (V{"Bravo", "Charlie"}))
        << "Old/Echo is a subfolder";
    EXPECT_EQ(Names(Resources::LoadAll<Template>("Records/Units")), (V{"Delta"}));
    EXPECT_EQ(Names(Resources::LoadAll<Asset>("Records/Units")), (V{"Alpha", "Bravo", "Charlie", "Delta"}));
    // A scan passes over files of another type silently. A Load by path, in contrast, reports the
    // wrong type as an error.
    EXPECT_EQ(Resources::ErrorCount(), 0u);

    // A slash at the end of the root must change neither the look-up nor the display name, which
    // still begins with the root's last folder.
    UseRoot(probe::DataRoot("resources") + "/");
    EXPECT_EQ(Names(Resources::LoadAll<probe::Unit>("Records/Units")), (V{"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(Resources::DisplayName("Records/Units/Alpha.json"), "resources/Records/Units/Alpha.json");

    LogCapture log;
    EXPECT_TRUE(Resources::LoadAll<probe::Unit>("Records/Nowhere").empty());
    EXPECT_TRUE(log.Contains("no folder 'Records/Nowhere'"));
}

TEST_F(ResourcesTest, RecordsLoadAsTheirOwnTypeThroughABaseType) {
    auto bravo = Resources::Load<probe::Unit>("Records/Units/Bravo");
    ASSERT_TRUE(bravo) << Resources::LastError();
    EXPECT_EQ(bravo->Kind(), "tank");
    // The static type is only the base asked for. The cast shows that a whole tank was built, so
    // its own field Armor was read too.
    auto* tank = dynamic_cast<probe::Tank*>(bravo.get());
    ASSERT_TRUE(tank);
    EXPECT_EQ(tank->DisplayName, "Bravo");
    EXPECT_EQ(tank->HP, 120);
    EXPECT_EQ(tank->Armor, 3);
    // An asset's path is relative to the root and has no extension; its name is the last part of
    // that path.
    EXPECT_EQ(bravo->GetPath(), "Records/Units/Bravo");
    EXPECT_EQ(bravo->GetName(), "Bravo");
    EXPECT_EQ(Resources::Load<probe::Unit>("Records/Units/Charlie")->HP, 100)
        << "absent keys keep the type's defaults";

    auto units = Resources::LoadAll<probe::Unit>("Records/Units");
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0]->Kind(), "ship");
    // The folder comes in file name order, Alpha then Bravo, so index 1 is the file loaded above
    // and must be the same pointer.
    EXPECT_EQ(units[1], bravo) << "one object per file for the process";

    // Clone is called through the base type but must copy the object's real type, or Kind would
    // not answer "tank".
    auto copy = Resources::Clone<probe::Unit>(*bravo);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, bravo);
    EXPECT_EQ(copy->Kind(), "tank");
    copy->HP = 1;
    EXPECT_EQ(bravo->HP, 120) << "a copy changes alone";
}

TEST_F(ResourcesTest, MissingOrOtherTypeAnswersNoneWithAnErrorLine) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<probe::Unit>("Records/Units/Zulu"), nullptr);
    // With no file found there is no extension to show, so the message ends at the asked path. The
    // wrong-type messages below name the .json file.
    EXPECT_TRUE(log.Contains("resources/Records/Units/Zulu: no such asset")) << Resources::LastError();
    EXPECT_EQ(Resources::ErrorCount(), 1u);

    EXPECT_EQ(Resources::Load<probe::Ship>("Records/Units/Bravo"), nullptr);
    EXPECT_EQ(Resources::LastError(),
              "resources/Records/Units/Bravo.json: is a 'ProbeTank', not a 'ProbeShip'");
    EXPECT_EQ(Resources::Load<Template>("Records/Units/Bravo"), nullptr);
    EXPECT_EQ(Resources::Errors().back().file, "resources/Records/Units/Bravo.json");

    // This path leads back into the same root and to an existing file, yet it is refused because
    // of its '..' part.
    EXPECT_EQ(Resources::Load<probe::Unit>("../resources/Records/Units/Bravo"), nullptr);
    EXPECT_NE(Resources::LastError().find("may not contain '.' or '..'"), std::string::npos);
    EXPECT_EQ(Resources::Load<probe::Unit>(""), nullptr);
    // Five loads have failed so far: Zulu, the ship, the template, the '..' path and the empty
    // path. Each logged one error.
    EXPECT_EQ(log.Errors(), 5u);
    EXPECT_FALSE(Resources::Exists("Records/Units/Zulu"));
    // A leading slash and doubled slashes are ignored when a path is looked up.
    EXPECT_TRUE(Resources::Exists("/Records//Units/Bravo"));

    Resources::ClearErrors();
    EXPECT_EQ(Resources::LastError(), "");
}

TEST_F(ResourcesTest, LoadsAreCachedUntilCleared) {
    auto first = Resources::Load<probe::Unit>("Records/Units/Alpha");
    EXPECT_EQ(Resources::Load<probe::Unit>("Records/Units/Alpha"), first);
    // The cached object serves a request through another base type too, so the asked type does not
    // lead to a second copy.
    EXPECT_EQ(Resources::Load<Asset>("Records/Units/Alpha"), first);
    // The variable first still holds the old object, so its address cannot be reused and the
    // pointer comparison below really tells a new object from the old one.
    Resources::ClearCache();
    auto again = Resources::Load<probe::Unit>("Records/Units/Alpha");
    EXPECT_NE(again, first);
    EXPECT_EQ(again->DisplayName, "Alpha");
}

TEST_F(ResourcesTest, FindAllOfTypeSearchesTheWholeRoot) {
    // A type that no file uses gives an empty list and, as the count at the end shows, no error.
    EXPECT_TRUE(Resources::FindAllOfType<probe::Lonely>().empty());
    auto configs = Resources::FindAllOfType<probe::Config>();
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0]->GetPath(), "Records/Config");
    auto twins = Resources::FindAllOfType<probe::Twin>();
    ASSERT_EQ(twins.size(), 2u);
    // Results are ordered by path and not by name: Misc/TwinB comes before Records/TwinA.
    EXPECT_EQ(twins[0]->GetPath(), "Misc/TwinB");
    EXPECT_EQ(twins[1]->GetPath(), "Records/TwinA");
    using V = std::vector<std::string>;
    // Unlike LoadAll on one folder, this search goes into subfolders, so Echo from
    // Records/Units/Old is found as well.
    EXPECT_EQ(Names(Resources::FindAllOfType<probe::Tank>()), (V{"Bravo", "Charlie", "Echo"}));
    EXPECT_EQ(Resources::ErrorCount(), 0u) << Resources::LastError();
}

TEST_F(ResourcesTest, AssetFieldsLoadByPathAndWriteBackAsPaths) {
    auto config = Resources::Load<probe::Config>("Records/Config");
    ASSERT_TRUE(config) << Resources::LastError();
    EXPECT_FLOAT_EQ(config->volume, 0.5f);
    ASSERT_TRUE(config->favourite);
    // An asset field is filled from the same cache as a direct load, so both give one object.
    EXPECT_EQ(config->favourite, Resources::Load<probe::Unit>("Records/Units/Alpha"));
    ASSERT_EQ(config->roster.size(), 2u);
    EXPECT_EQ(config->roster[0]->DisplayName, "Charlie");
    // A null entry keeps its place in the list, and it is written back as null below.
    EXPECT_EQ(config->roster[1], nullptr);
    // A referenced asset is written as its path and not as its contents, so saving a config does
    // not copy the units into it.
    EXPECT_EQ(
        WriteRecord(*config).dump(),
        R"({"volume":0.5,"favourite":{"asset":"Records/Units/Alpha"},"roster":[{"asset":"Records/Units/Charlie"},null]})");

    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"favourite": {"asset": "Records/Units/Zulu"}})",
         "field 'favourite': resources/Records/Units/Zulu: no such asset"},
        {R"({"favourite": {"asset": "Templates/Turret"}})", "is a 'Template', not a 'ProbeUnit'"},
        {R"({"favourite": "Records/Units/Alpha"})", "field 'favourite': expected {\"asset\": \"path\"}"},
    };
    // The JSON is read straight into a record, so the messages arrive in the context and name the
    // field. A refused reference must leave the field null.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        probe::Config target;
        ReadContext ctx;
        ReadRecord(Json::parse(c.json), target, ctx);
        ASSERT_FALSE(ctx.Ok());
        EXPECT_NE(ctx.FirstError().find(c.error), std::string::npos) << ctx.FirstError();
        EXPECT_EQ(target.favourite, nullptr);
    }
}

TEST_F(ResourcesTest, AssetsNamingEachOtherLoadUnlessTheyFormARing) {
    auto first = Resources::Load<probe::ProbeChain>("Chains/First");
    ASSERT_TRUE(first && first->next && first->next->next) << Resources::LastError();
    // Loading the first link loads the others through their next fields, and the third one is the
    // object that a direct load returns.
    EXPECT_EQ(first->next->next, Resources::Load<probe::ProbeChain>("Chains/Third"));
    EXPECT_EQ(first->next->next->next, nullptr);

    UseRoot(probe::DataRoot("broken"));
    LogCapture log;
    // Following next from Head leads back to Head. Without detection this load would never end, so
    // it must fail and name the file.
    EXPECT_EQ(Resources::Load<probe::ProbeChain>("Chains/Head"), nullptr);
    EXPECT_TRUE(log.Contains("broken/Chains/Head.json: refers back to itself through its asset fields"))
        << Resources::LastError();
}

TEST_F(ResourcesTest, BrokenFilesNameTheFileAndTheProblem) {
    UseRoot(probe::DataRoot("broken"));
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Records/BadValue", "broken/Records/BadValue.json: field 'HP': expected a number"},
        {"Records/NotJson", "broken/Records/NotJson.json: not valid JSON: parse error at line 3"},
        {"Records/UnknownType",
         "broken/Records/UnknownType.json: field '$type': unknown asset type 'Zeppelin'"},
        {"Records/NoType", "broken/Records/NoType.json: field '$type': expected the name of an asset type"},
        {"Records/Abstract", "broken/Records/Abstract.json: field '$type': 'ProbeUnit' is an abstract type"},
    };
    // Each case is loaded twice with the same path. The log is emptied in between, so the second
    // check cannot be met by the first report.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_EQ(Resources::Load<probe::Unit>(c.path), nullptr);
        EXPECT_NE(Resources::LastError().find(c.error), std::string::npos) << Resources::LastError();
        EXPECT_TRUE(log.Contains(c.error));
        // Asked again, the cached failure is reported again: every none comes with its reason.
        log.Clear();
        EXPECT_EQ(Resources::Load<probe::Unit>(c.path), nullptr);
        EXPECT_TRUE(log.Contains(c.error));
    }
    // The loads above have already put errors in the list. The count of five below, one for each
    // file in the cases, belongs to the folder scan alone.
    Resources::ClearErrors();
    EXPECT_TRUE(Resources::LoadAll<probe::Unit>("Records").empty());
    EXPECT_EQ(Resources::ErrorCount(), 5u) << "a folder scan reports each broken file and goes on";
}

TEST_F(ResourcesTest, CheckAllReportsEveryBrokenFileAndNothingForGoodOnes) {
    EXPECT_TRUE(Resources::CheckAll().empty()) << Resources::LastError();
    UseRoot(probe::DataRoot("broken"));
    LogCapture log;
    auto errors = Resources::CheckAll();
    auto mentions = [&](const std::string& file) {
        for (auto& e : errors)
            if (e.file == file) return true;
        return false;
    };
    // The listed files lie in maps, templates, records and scenes, so the check has to reach
    // further than plain records.
    for (const char* file :
         {"broken/Maps/Equator.json", "broken/Templates/Unknown.json", "broken/Templates/Loop.json",
          "broken/Templates/Inner.json", "broken/Records/NotJson.json", "broken/scenes/Bad.json"})
        EXPECT_TRUE(mentions(file)) << file;
    // The returned errors are also added to the shared list, which UseRoot has just emptied, so
    // the two counts match.
    EXPECT_EQ(Resources::ErrorCount(), errors.size());
}

// Replaces the data root with a temporary folder of its own, so tests can write the files they
// load. SetUp does not call the base version because it sets another root; TearDown does, to
// restore the default.
class MediaTest : public ResourcesTest {
protected:
    void SetUp() override {
        // The name includes this fixture's address, so two fixtures alive at once in one process
        // get separate folders.
        dir = fs::temp_directory_path() /
              ("skirmish_media_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(dir / "Sprites");
        fs::create_directories(dir / "Sounds");
        UseRoot(dir.string());
    }
    void TearDown() override {
        // The root is restored first, so it does not point at a folder that has been removed.
        ResourcesTest::TearDown();
        fs::remove_all(dir);
    }
    // Binary mode keeps the line-end bytes of a PNG signature unchanged on Windows. The folder
    // must exist already, because a stream does not create it. The file is closed on return, so a
    // load right after sees all its bytes.
    void Write(const std::string& rel, const std::string& bytes) {
        std::ofstream out(dir / rel, std::ios::binary);
        out << bytes;
    }
    // PNG stores numbers with the high byte first, WAVE with the low byte first: 64 becomes 00 00
    // 00 40 here, and 8000 becomes 40 1F 00 00 in Le32.
    static std::string Be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
    static std::string Le32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
    static std::string Le16(uint16_t v) { return {char(v), char(v >> 8)}; }
    static std::string Png(uint32_t w, uint32_t h) {
        // Only the signature and the header fields are written, without checksum or pixels; that
        // is enough for the size to be read. The explicit lengths matter: the last literal
        // contains zero bytes, and without the 5 the string would stop after two.
        return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
               std::string("\x08\x06\0\0\0", 5);
    }
    /// A 16-bit mono WAVE with a LIST chunk before its data, as editors write them.
    static std::string Wav(uint32_t rate, uint32_t samples) {
        std::string fmt =
            "fmt " + Le32(16) + Le16(1) + Le16(1) + Le32(rate) + Le32(rate * 2) + Le16(2) + Le16(16);
        // The chunk has an odd size of 3, so one padding byte follows that the size does not
        // count. A reader that forgets it looks for the data chunk one byte too early.
        std::string list = "LIST" + Le32(3) + "abc" + std::string(1, '\0');
        std::string data = "data" + Le32(samples * 2) + std::string(samples * 2, '\0');
        std::string body = "WAVE" + fmt + list + data;
        // The RIFF size counts what follows it. For 4000 samples that is 4 + 24 + 12 + 8 + 8000 =
        // 8048 bytes.
        return "RIFF" + Le32(uint32_t(body.size())) + body;
    }
    fs::path dir;
};

TEST_F(MediaTest, SpritesSoundsAndFontsKeepTheirFileAndHeader) {
    Write("Sprites/hull.png", Png(64, 32));
    Write("Sprites/fake.png", "GIF89a, not a png at all");
    Write("Sounds/shot.wav", Wav(8000, 4000));
    Write("Sounds/hull.ttf", "font bytes");

    auto hull = Resources::Load<Sprite>("Sprites/hull");
    ASSERT_TRUE(hull) << Resources::LastError();
    EXPECT_EQ(hull->width, 64);
    EXPECT_EQ(hull->height, 32);
    // Compared as paths and not as strings, so a different separator style does not matter.
    EXPECT_EQ(fs::path(hull->file), dir / "Sprites/hull.png");

    auto shot = Resources::Load<AudioClip>("Sounds/shot");
    ASSERT_TRUE(shot) << Resources::LastError();
    // 4000 samples at 8000 per second last half a second.
    EXPECT_FLOAT_EQ(shot->length, 0.5f);
    EXPECT_EQ(shot->channels, 1);
    EXPECT_EQ(shot->frequency, 8000);

    // Loading a font does not look into the file: these few bytes of text are accepted. The sprite
    // below is refused because its content, not its extension, decides.
    EXPECT_TRUE(Resources::Load<Font>("Sounds/hull"));
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/fake"), nullptr);
    EXPECT_NE(Resources::LastError().find("Sprites/fake.png: not a PNG image"), std::string::npos)
        << Resources::LastError();
    EXPECT_EQ(Resources::LoadAll<Sprite>("Sprites").size(), 1u);

    // The root is still the temporary folder, which holds no such font, so the default font does
    // not depend on the current root.
    auto font = Resources::DefaultFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(fs::path(font->file).filename(), "DejaVuSans.ttf");
    EXPECT_TRUE(fs::exists(font->file));
}

// Every scan and look-up answers the same with one shared walk of the tree as without it.
TEST_F(ResourcesTest, ASharedListingAnswersAsTheDiskDoes) {
    // Collects the answers as plain text, so two runs can be compared by value although the cache
    // is emptied between them and the objects differ.
    auto answers = [] {
        std::vector<std::string> out;
        for (const char* folder : {"", "Records", "Records/Units", "Records/Units/", "Records/Units/Old",
                                   "Records/Nowhere", "Maps", "Templates", "scenes"})
            for (const std::string& n : Names(Resources::LoadAll<Asset>(folder)))
                out.push_back(std::string(folder) + ": " + n);
        for (const std::string& n : Names(Resources::FindAllOfType<Asset>())) out.push_back("all: " + n);
        for (const char* path : {"Records/Units/Alpha", "Records/Units/Old/Echo", "Records/Units/readme",
                                 "Records/Units/Old", "Nowhere", "Maps/Equator", "Records/NotJson"})
            out.push_back(std::string(path) + (Resources::Exists(path) ? " exists" : " absent"));
        for (const LoadError& e : Resources::CheckAll()) out.push_back("check: " + e.text);
        out.push_back(Resources::DisplayName("x.json"));
        return out;
    };
    for (const char* root : {"resources", "broken"}) {
        SCOPED_TRACE(root);
        UseRoot(probe::DataRoot(root));
        LogCapture quiet;
        std::vector<std::string> fromDisk = answers();
        // Without this the second run could be answered with objects and failures cached by the
        // first.
        Resources::ClearCache();
        std::vector<std::string> shared;
        {
            Resources::SharedListing listing;
            // A second listing inside the first must neither disturb it nor change an answer. Both
            // end with this block.
            Resources::SharedListing nested;
            shared = answers();
        }
        EXPECT_EQ(shared, fromDisk);
    }
}

class SharedListingTest : public MediaTest {};

TEST_F(SharedListingTest, FilesAddedOrRemovedAreSeenOnceTheListingEnds) {
    fs::create_directories(dir / "Records");
    Write("Records/A.json", R"({"$type": "ProbeShip", "DisplayName": "A"})");
    using V = std::vector<std::string>;
    {
        Resources::SharedListing listing;
        EXPECT_EQ(Names(Resources::LoadAll<probe::Unit>("Records")), (V{"A"}));
        // Written while the listing lives, so the scan below must still answer from the earlier
        // walk, without B.
        Write("Records/B.json", R"({"$type": "ProbeShip", "DisplayName": "B"})");
        EXPECT_EQ(Names(Resources::LoadAll<probe::Unit>("Records")), (V{"A"})) << "the walk it took";
    }
    EXPECT_EQ(Names(Resources::LoadAll<probe::Unit>("Records")), (V{"A", "B"}));
    EXPECT_TRUE(Resources::Exists("Records/B"));

    // A file broken or removed after one listing is named by the next check.
    fs::remove(dir / "Records/A.json");
    // With A removed, B good and C unreadable, the next check must give exactly one error.
    Write("Records/C.json", "{ not json");
    LogCapture quiet;
    std::vector<LoadError> errors;
    {
        Resources::SharedListing listing;
        errors = Resources::CheckAll();
        // A was loaded earlier, but Exists goes by the files and not by objects loaded before.
        EXPECT_FALSE(Resources::Exists("Records/A"));
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, dir.filename().string() + "/Records/C.json");
    EXPECT_NE(errors[0].text.find("not valid JSON"), std::string::npos) << errors[0].text;
}

TEST_F(SharedListingTest, FoldersBehindLinksAndHiddenFilesAreAskedOfTheDisk) {
    fs::create_directories(dir / "Real");
    Write("Real/A.json", R"({"$type": "ProbeShip", "DisplayName": "A"})");
    Write("Real/.Hidden.json", R"({"$type": "ProbeShip", "DisplayName": "Hidden"})");
    fs::create_directory_symlink(dir / "Real", dir / "Linked");
    using V = std::vector<std::string>;
    Resources::SharedListing listing;
    // The shared walk does not enter links, so this folder is missing from the listing and has to
    // be read from the disk. The hidden file is left out here too.
    EXPECT_EQ(Names(Resources::LoadAll<probe::Unit>("Linked")), (V{"A"}));
    EXPECT_TRUE(Resources::Exists("Linked/A"));
    // A hidden file can be loaded by its exact path, although scans pass over it, even after this
    // load.
    ASSERT_TRUE(Resources::Load<probe::Unit>("Real/.Hidden"));
    EXPECT_EQ(Names(Resources::FindAllOfType<probe::Unit>()), (V{"A"})) << "the walk goes into no link";
}

}  // namespace
