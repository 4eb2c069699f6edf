// The four text tables: the same groups and keys everywhere, the stored texts as they are, and
// letters the bundled font can draw.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/text_style.h"
#include "game/localization/translation.h"

namespace game {
namespace {

// An unknown code records a failure and falls back to the default table, so callers get a valid
// reference and can go on. ASSERT can't be used here, because it returns no value from the
// function.
const Translation& Table(const std::string& code) {
    const Translation* t = Translation::Find(code);
    EXPECT_NE(t, nullptr) << code;
    return t ? *t : Translation::Default();
}

// Keeps the stored order, so comparing two results checks the sequence of keys as well as their
// presence.
std::vector<std::string> KeysOf(const TextGroup& group) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : group.Entries()) keys.push_back(key);
    return keys;
}

TEST(TranslationTables, AncestorsHoldOneTableOfEachLanguageInSelectionOrder) {
    std::vector<std::string> codes;
    for (const auto& t : Translation::ancestors) codes.push_back(t->langCode());
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "ua", "de", "bel"}));
    EXPECT_EQ(Translation::Find("fr"), nullptr);
    // Codes are case-sensitive.
    EXPECT_EQ(Translation::Find("EN"), nullptr);
    // Compares addresses: the default is the English table itself, not a copy of it.
    EXPECT_EQ(&Translation::Default(), Translation::Find("en"));
}

TEST(TranslationTables, TheElevenGroupsComeFirstWithTheirKeyCounts) {
    const std::vector<std::pair<std::string, size_t>> expected = {
        {"Menu", 17},        {"Inventory", 4},  {"Chests", 7}, {"Games", 15},
        {"Shop", 12},        {"Modes", 10},     {"Custom", 7}, {"UnitSelect", 6},
        {"Achievement", 25}, {"Statistics", 8}, {"Popup", 17},
    };
    const auto& groups = Table("en").dictionary().Groups();
    // More groups may follow the eleven, so the size is only bounded from below. The assert also
    // keeps groups[i] in range.
    ASSERT_GE(groups.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(groups[i].first, expected[i].first) << i;
        EXPECT_EQ(groups[i].second.Entries().size(), expected[i].second) << expected[i].first;
    }
}

TEST(TranslationTables, EveryLanguageHasTheSameGroupsAndKeysInTheSameOrder) {
    const auto& english = Table("en").dictionary().Groups();
    for (const auto& table : Translation::ancestors) {
        SCOPED_TRACE(table->langCode());
        const auto& groups = table->dictionary().Groups();
        // Stops here on a mismatch, because the loop indexes english with the same i.
        ASSERT_EQ(groups.size(), english.size());
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].first, english[i].first);
            EXPECT_EQ(KeysOf(groups[i].second), KeysOf(english[i].second)) << english[i].first;
            std::set<std::string> unique;
            // insert reports false in second when the key is already there, which catches a key
            // listed twice in a group. For English this and the empty-text check are the real
            // tests, since the comparisons above set it against itself.
            for (const auto& key : KeysOf(groups[i].second)) EXPECT_TRUE(unique.insert(key).second) << key;
            for (const auto& [key, text] : groups[i].second.Entries()) EXPECT_FALSE(text.empty()) << key;
        }
    }
}

TEST(TranslationTables, SampleRowsAreStoredExactly) {
    // The Ukrainian and Belarusian samples keep their Latin look-alike letters (a, c, e, i, o, p, x,
    // and the dotless i after the soft sign) exactly as they were written.
    struct Row {
        const char* group;
        const char* key;
        const char* en;
        const char* de;
        const char* ua;
        const char* bel;
    };
    const Row rows[] = {
        {"Modes", "Label.Campaign", "Campaign", "Kampagne", "Кампанія", "Кaмпaнiя"},
        {"Modes", "Label.Survival", "Survival", "Überleben", "Виживaння", "Вьıжьıвaннe"},
        {"Menu", "Label.Language", "Language", "Sprache", "Мoва", "Мoвa"},
        {"Menu", "Button.Shop", "Shop", "Laden", "Магазин", "Кpaмa"},
        {"Popup", "TopLabel.NotEnoughCoins", "Not enough coins!", "Nicht genug Münzen!", "Не виcтaчaє мoнет!",
         "Нe xaпae мaнeт!"},
        {"Popup", "Button.Ok", "OK", "OK", "OK", "OK"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.group) + "/" + r.key);
        EXPECT_EQ(Table("en").GetWord(r.group, r.key), r.en);
        EXPECT_EQ(Table("de").GetWord(r.group, r.key), r.de);
        EXPECT_EQ(Table("ua").GetWord(r.group, r.key), r.ua);
        EXPECT_EQ(Table("bel").GetWord(r.group, r.key), r.bel);
    }
}

TEST(TranslationTables, TextsAreUsedAsTheyAre) {
    // The space at the end belongs to the text, so trimming anywhere on the way would break this.
    EXPECT_EQ(Table("en").GetWord("Popup", "InfoLabel.UpgradeCard"),
              "Do you really want to upgrade selected unit for ");
    const std::string german = Table("de").GetWord("Popup", "InfoLabel.UpgradeCard");
    // Guards the size() - 3 below, which would wrap round for a shorter text.
    ASSERT_GE(german.size(), 3u);
    EXPECT_EQ(german.substr(german.size() - 2), "  ");
    // Together with the line above this fixes the number of trailing spaces at exactly two.
    EXPECT_NE(german[german.size() - 3], ' ');
    for (const auto& table : Translation::ancestors) {
        std::string text = table->GetWord("Games", "Desc.Survival");
        // A failed lookup gives "undefined", which ends in 'd', so this also shows that the key
        // exists in each table.
        EXPECT_EQ(text.back(), ')') << table->langCode();
    }
    EXPECT_EQ(Table("en").GetWord("Achievement", "Name.BecomeKilledByTrain"), "Become killed by a train");
    // A slash in a key is an ordinary character, not a separator.
    EXPECT_EQ(Table("en").GetWord("Statistics", "Kills/Deaths"), "Kills/Deaths");
}

TEST(TranslationTables, LookupsAreExactAndAMissOnlyLogsOnce) {
    const Translation& en = Table("en");
    struct Case {
        const char* group;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"Menu", "Label.Music", "Music"},
        {"Menu", "label.music", "undefined"},
        {"menu", "Label.Music", "undefined"},
        {"Menu", "Label.Music ", "undefined"},
        {"NoSuchGroup", "Label.Music", "undefined"},
        {"", "", "undefined"},
        {"Inventory", "Button.Back", "Inventory"},
        {"Modes", "Button.Back", "Game Modes"},
    };
    // Another letter case, a trailing space or an empty name all miss. The last two cases share a
    // key and differ in group, and so in text.
    for (const Case& c : cases) EXPECT_EQ(en.GetWord(c.group, c.key), c.text) << c.group << "/" << c.key;

    engine::LogCapture log;
    // This key is not looked up earlier in the test, so its first miss falls inside the capture.
    EXPECT_EQ(en.GetWord("Menu", "Label.NotThere"), "undefined");
    EXPECT_EQ(en.GetWord("Menu", "Label.NotThere"), "undefined");
    EXPECT_EQ(log.Count("Translation: no text for group \"Menu\" key \"Label.NotThere\""), 1u);
    // The miss is logged, but not as an error.
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(TranslationTables, SharedKeysHaveATextOfTheirOwnInEachGroup) {
    // Where the English texts of a key differ between groups, every language tells them apart too.
    const Translation& en = Table("en");
    // Turns the table inside out: for a key, the groups that contain it.
    std::map<std::string, std::vector<std::string>> groupsOfKey;
    for (const auto& [group, texts] : en.dictionary().Groups())
        for (const auto& [key, text] : texts.Entries()) groupsOfKey[key].push_back(group);
    for (const char* shared : {"Button.Back", "Button.Go", "Label.Player1", "Label.Player2", "Label.Survival",
                               "Label.Survival.Desc"})
        EXPECT_GE(groupsOfKey[shared].size(), 2u) << shared;
    // The inner loops take each pair of groups once, and a key found in a single group yields no
    // pair.
    for (const auto& [key, groups] : groupsOfKey) {
        for (size_t a = 0; a < groups.size(); ++a)
            for (size_t b = a + 1; b < groups.size(); ++b) {
                bool sameInEnglish = en.GetWord(groups[a], key) == en.GetWord(groups[b], key);
                for (const auto& table : Translation::ancestors) {
                    bool same = table->GetWord(groups[a], key) == table->GetWord(groups[b], key);
                    // The rule runs one way. "Button.Back" is "Inventory" in one group and "Game
                    // Modes" in another, so German needs two different texts as well; where the
                    // English texts agree, the other languages are free.
                    if (!sameInEnglish)
                        EXPECT_FALSE(same)
                            << table->langCode() << " " << key << " in " << groups[a] << " and " << groups[b];
                }
            }
    }
    // These groups share one English text for the key, so the rule above asks nothing of the pairs
    // among them.
    for (const char* group : {"Modes", "Custom", "UnitSelect"})
        EXPECT_EQ(en.GetWord(group, "Label.Survival.Desc"), "Fight enemies and survive as long as you can!")
            << group;
}

TEST(TranslationTables, OtherLanguagesAreTranslationsNotCopies) {
    // Words the languages share with English.
    const std::set<std::pair<std::string, std::string>> shared = {
        {"de", "OK"},
        {"ua", "OK"},
        {"bel", "OK"},
        {"de", "Airsoft"},
    };
    const Translation& en = Table("en");
    // The exemption goes by language and text, not by key: "OK" is excused wherever it occurs,
    // while "Airsoft" is excused in German alone.
    for (const char* code : {"de", "ua", "bel"}) {
        for (const auto& [group, texts] : Table(code).dictionary().Groups())
            for (const auto& [key, text] : texts.Entries())
                if (!shared.count({code, text}))
                    EXPECT_NE(text, en.GetWord(group, key)) << code << " " << group << "/" << key;
    }
}

/// The code points of a UTF-8 text; 0xFFFD for a malformed sequence.
std::vector<Uint32> CodePoints(const std::string& s) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The high bits of the first byte give the number of bytes that follow: 110 means one,
        // 1110 two, 11110 three. A stray continuation byte matches none of them and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The second test catches a sequence cut off by the end of the text, before s[i + k] could
        // read past it.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits, 0x1F for a two-byte sequence. The bytes C4 B1 give 4,
        // then 4 × 64 + 0x31 = 0x131, the dotless i.
        Uint32 cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = s[i + k];
            // A continuation byte must start with the bits 10.
            if ((n >> 6) != 2) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a malformed sequence it moves on by one byte, so a valid character that starts
        // inside the broken stretch is still found.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

TEST(TranslationTables, TheBundledFontDrawsEveryLetterOfEveryTable) {
    ASSERT_EQ(TTF_Init(), 0);
    // Regular and bold are separate files, so a glyph in one says nothing about the other.
    for (const char* file : {engine::DefaultFontFile, engine::DefaultBoldFontFile}) {
        SCOPED_TRACE(file);
        TTF_Font* font = TTF_OpenFont(file, 20);
        ASSERT_NE(font, nullptr) << "the bundled font is missing (fonts-dejavu-core)";
        std::set<Uint32> letters;
        // Letters are gathered into a set first, so the font is asked once per code point however
        // often it occurs.
        for (const auto& table : Translation::ancestors)
            for (const auto& [group, texts] : table->dictionary().Groups())
                for (const auto& [key, text] : texts.Entries())
                    for (Uint32 cp : CodePoints(text)) {
                        EXPECT_NE(cp, 0xFFFDu) << table->langCode() << " " << group << "/" << key;
                        letters.insert(cp);
                    }
        // Makes sure the tables still contain this letter; otherwise the glyph check below would
        // pass without having tried it.
        EXPECT_TRUE(letters.count(0x0131)) << "the dotless i of the Belarusian samples";
        for (Uint32 cp : letters)
            if (cp != ' ') EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << std::hex << "U+" << cp;
        // Fonts have to be closed before TTF_Quit shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
}  // namespace game
