// The language files: what a translator may write, and every broken file named with its place.

#include "game/localization/translation_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

// Puts each message on its own line, so a failed check prints the whole list.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(TranslationFiles, ReadsGroupsKeysQuotesEscapesAndComments) {
    TranslationSource source;
    std::vector<std::string> errors;
    // The text opens with a UTF-8 byte order mark and mixes both kinds of line ending; neither may
    // end up in a key or a text.
    ReadTranslationText(
        "\xEF\xBB\xBF# a comment\r\n[Menu]\r\n  Label.Music =  Music  \n\n[Popup]\nInfo = \"Upgrade for \"\n"
        "Two = one\\ntwo \\\\ three\nHash = #1 = first\n[Menu]\nLabel.Rate = Rate",
        "assets/Localization/en.txt", source, errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    // Three group lines but two groups: the second [Menu] adds to the first.
    ASSERT_EQ(source.table.Groups().size(), 2u);
    const TextGroup* menu = source.table.Find("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(*menu->Find("Label.Music"), "Music");
    EXPECT_EQ(*menu->Find("Label.Rate"), "Rate");
    const TextGroup* popup = source.table.Find("Popup");
    ASSERT_NE(popup, nullptr);
    // Quotes keep the trailing space that trimming would remove, as it does for Label.Music.
    EXPECT_EQ(*popup->Find("Info"), "Upgrade for ");
    EXPECT_EQ(*popup->Find("Two"), "one\ntwo \\ three");
    // A # inside a text starts no comment, and only the first equals sign splits the line.
    EXPECT_EQ(*popup->Find("Hash"), "#1 = first");
    // Places count lines from 1, blank and comment lines included: comment, [Menu], Label.Music,
    // blank, [Popup], Info.
    EXPECT_EQ(source.places.at({"Popup", "Info"}), "assets/Localization/en.txt:6");
}

// Each text holds one fault and must give one message, with no follow-up errors. Bytes that are
// not UTF-8 are reported for the file as a whole, without a line number.
TEST(TranslationFiles, BrokenLinesAreNamedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Key = Text", "x.txt:1: key \"Key\" comes before any \"[Group]\" line"},
        {"[Menu]\nno equals sign", "x.txt:2: expected \"Key = Text\" or \"[Group]\""},
        {"[Menu]\n = Text", "x.txt:2: no key before \"=\""},
        {"[Menu]\nKey =", "x.txt:2: key \"Key\": the text is empty"},
        {"[Menu]\nKey = a\\tb", "x.txt:2: key \"Key\": unknown escape"},
        {"[Menu", "x.txt:1: expected a group line \"[Group]\""},
        {"[Menu]\nKey = a\n\nKey = b",
         "x.txt:4: key \"Key\" of group \"Menu\" is given twice (first at x.txt:2)"},
        {"[Menu]\nKey = \xC3\x28", "x.txt: not UTF-8 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TranslationSource source;
        std::vector<std::string> errors;
        ReadTranslationText(c.text, "x.txt", source, errors);
        ASSERT_EQ(errors.size(), 1u) << Joined(errors);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test and a message may say more after the expected part.
        EXPECT_EQ(errors[0].rfind(c.expected, 0), 0u) << errors[0];
    }
}

// Gives each test a scratch assets folder with a Localization folder inside, the layout the loader
// expects under the path it is given.
class TranslationFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture do not share files.
        root =
            fs::temp_directory_path() /
            ("skirmish_tr_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by a run that was cut short would otherwise be loaded too.
        fs::remove_all(root);
        fs::create_directories(root / "Localization");
    }
    void TearDown() override { fs::remove_all(root); }
    // Makes missing parent folders, so a name such as "ua/more.txt" works, and replaces a file
    // that exists. The stream closes at the end of its statement, so the text is on disk before
    // any load.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / "Localization" / rel).parent_path());
        std::ofstream(root / "Localization" / rel) << text;
    }
    // Starts the languages off with identical keys, so that only what a test changes afterwards
    // can be reported.
    void WriteAll(const std::string& text) {
        for (const char* code : {"en", "ua", "de", "bel"}) Write(std::string(code) + ".txt", text);
    }
    fs::path root;
};

TEST_F(TranslationFolder, ALanguageMaySpreadOverAFolderReadInNameOrder) {
    WriteAll("[Menu]\nLabel.Music = Music\n");
    for (const char* code : {"en", "ua", "de", "bel"}) {
        Write(std::string(code) + "/b_shop.txt", "[Shop]\nButton.Buy = Buy\n");
        Write(std::string(code) + "/a_menu.txt", "[Menu]\nLabel.Rate = Rate\n");
    }
    TranslationFilesLoad loaded = LoadTranslationFiles(root.string());
    EXPECT_TRUE(loaded.errors.empty()) << Joined(loaded.errors);
    ASSERT_EQ(loaded.tables.size(), 4u);
    EXPECT_EQ(loaded.tables[1]->langCode(), "ua");
    const TextTable& en = loaded.tables[0]->dictionary();
    ASSERT_EQ(en.Groups().size(), 2u);
    EXPECT_EQ(en.Groups()[0].first, "Menu");
    ASSERT_EQ(en.Groups()[0].second.Entries().size(), 2u);
    // The language's own file is read before its folder: Label.Music from en.txt comes first and
    // Label.Rate from a_menu.txt joins the same group.
    EXPECT_EQ(en.Groups()[0].second.Entries()[1].first, "Label.Rate");
    EXPECT_EQ(*en.Find("Shop")->Find("Button.Buy"), "Buy");
}

// One fault per language: German lacks a key, bel has one that English does not, and ua repeats a
// key in a second file. Keys are compared with English, and repeats are caught across the files of
// one language.
TEST_F(TranslationFolder, MissingExtraAndDuplicateKeysAreNamed) {
    WriteAll("[Menu]\nLabel.Music = Music\nLabel.Rate = Rate\n");
    Write("de.txt", "[Menu]\nLabel.Music = Musik\n");
    Write("bel.txt", "[Menu]\nLabel.Music = Музыка\nLabel.Rate = Rate\nLabel.Extra = x\n");
    Write("ua/more.txt", "[Menu]\nLabel.Music = again\n");
    TranslationFilesLoad loaded = LoadTranslationFiles(root.string());
    std::string all = Joined(loaded.errors);
    // Messages give paths from the assets folder's own name on, not the full path.
    std::string folder = root.filename().string() + "/Localization/";
    EXPECT_NE(all.find("language \"de\" (" + folder +
                       "de.txt): no text for key \"Label.Rate\" of group \"Menu\" "
                       "(English has it at " +
                       folder + "en.txt:3)"),
              std::string::npos)
        << all;
    EXPECT_NE(
        all.find(folder + "bel.txt:4: key \"Label.Extra\" of group \"Menu\" is not in the English texts"),
        std::string::npos)
        << all;
    EXPECT_NE(
        all.find(folder + "ua/more.txt:2: key \"Label.Music\" of group \"Menu\" is given twice (first at " +
                 folder + "ua.txt:2)"),
        std::string::npos)
        << all;
    // Exactly three, so no fault is reported twice or sets off another message.
    EXPECT_EQ(loaded.errors.size(), 3u) << all;
}

TEST_F(TranslationFolder, AMissingLanguageIsNamedAndStillAnswersWithAnEmptyTable) {
    Write("en.txt", "[Menu]\nLabel.Music = Music\n");
    Write("de.txt", "[Menu]\nLabel.Music = Musik\n");
    Write("bel.txt", "[Menu]\nLabel.Music = Музыка\n");
    TranslationFilesLoad loaded = LoadTranslationFiles(root.string());
    ASSERT_EQ(loaded.tables.size(), 4u);
    // The language without a file keeps its place in the list, so the index of the others does not
    // shift, and a lookup gives the Missing text.
    EXPECT_TRUE(loaded.tables[1]->dictionary().Groups().empty());
    EXPECT_EQ(loaded.tables[1]->GetWord("Menu", "Label.Music"), Translation::Missing);
    std::string all = Joined(loaded.errors);
    EXPECT_NE(all.find("Localization/ua.txt: missing"), std::string::npos) << all;
}

// Reads the game's own assets instead of a scratch folder, so a missing, extra or repeated key in
// the real texts fails here with its place.
TEST(TranslationFiles, TheShippedFilesLoadWithoutAProblem) {
    TranslationFilesLoad loaded = LoadTranslationFiles(SKIRMISH_ASSETS_DIR);
    EXPECT_TRUE(loaded.errors.empty()) << Joined(loaded.errors);
    ASSERT_EQ(loaded.tables.size(), 4u);
    EXPECT_EQ(loaded.tables[0]->GetWord("Menu", "Label.Music"), "Music");
}

}  // namespace
}  // namespace game
