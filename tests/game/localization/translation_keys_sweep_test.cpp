// Every text key the authored screens and the game's code ask for exists in all four tables, and
// every authored label with words in it is bound to a key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/localization/multi_lang_label.h"
#include "game/localization/translation.h"
#include "game/localization/translation_manager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Key = std::pair<std::string, std::string>;

// Relies on the assets folder lying beside the game and app folders. The macro must not end in a
// slash, because parent_path of "x/assets/" is "x/assets" itself.
fs::path SourceRoot() { return fs::path(SKIRMISH_ASSETS_DIR).parent_path(); }

// Binary mode keeps the bytes as stored. A file that can't be opened reads as empty text, which
// the JSON sweep then reports as a parse failure.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Uses EXPECT rather than ASSERT, so one run lists all the tables that lack the key instead of
// stopping at the first.
void ExpectInEveryTable(const Key& key, const std::string& where) {
    for (const auto& table : Translation::ancestors)
        EXPECT_TRUE(table->Has(key.first, key.second))
            << where << ": \"" << key.first << "\" / \"" << key.second << "\" is missing in "
            << table->langCode();
}

/// Visits every JSON object inside value, with the components list of the object it belongs to.
void VisitObjects(const nlohmann::json& value, const std::function<void(const nlohmann::json&)>& visit) {
    // An object is visited before the values inside it, so a child nested at any depth gets a
    // visit of its own. Strings, numbers and nulls end the recursion.
    if (value.is_object()) {
        visit(value);
        for (const auto& [k, v] : value.items()) VisitObjects(v, visit);
    } else if (value.is_array()) {
        for (const auto& v : value) VisitObjects(v, visit);
    }
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters, so Cyrillic text counts as words, as
// does a non-ASCII symbol. "100%" has no letters, "5 s" has one. The unsigned char also keeps the
// argument of isalpha in its valid range.
bool HasLetters(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

TEST(TranslationKeys, EveryAuthoredLabelIsBoundToAKeyOfEveryTable) {
    // Texts that are signs rather than words.
    const std::set<std::string> signs = {"II"};
    size_t bound = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SKIRMISH_ASSETS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::string where = fs::relative(entry.path(), SKIRMISH_ASSETS_DIR).string();
        // The last argument turns exceptions off: a malformed file gives a discarded value, and
        // the assert can then name the file before it ends the test.
        nlohmann::json data = nlohmann::json::parse(ReadAll(entry.path()), nullptr, false);
        ASSERT_FALSE(data.is_discarded()) << where;
        VisitObjects(data, [&](const nlohmann::json& o) {
            // Chest and achievement records name their texts by key.
            if (o.contains("Name") && o["Name"].is_string()) {
                std::string name = o["Name"];
                // rfind with position 0 tries the start of the string alone, which makes it a
                // prefix test.
                if (name.rfind("Chest.", 0) == 0) ExpectInEveryTable({"Chests", name}, where);
                if (name.rfind("Name.", 0) == 0) ExpectInEveryTable({"Achievement", name}, where);
            }
            // Leaves this one visit; VisitObjects still goes on into the children. The name checks
            // come first because records need not have components.
            if (!o.contains("components") || !o["components"].is_array()) return;
            const nlohmann::json* text = nullptr;
            const nlohmann::json* label = nullptr;
            // Both pointers refer into data, which outlives the visit. If a type occurs twice, the
            // last one is used.
            for (const auto& c : o["components"]) {
                if (c.value("type", "") == "Text") text = &c;
                if (c.value("type", "") == "MultiLangLabel") label = &c;
            }
            std::string objectName = where + " " + o.value("name", "?");
            if (label) {
                ++bound;
                // An absent Group or VarName is looked up as an empty string rather than skipped,
                // so a half-bound label is still checked.
                ExpectInEveryTable({label->value("Group", ""), label->value("VarName", "")}, objectName);
                EXPECT_TRUE(text) << objectName << ": a bound label needs a Text beside it";
            } else if (text) {
                std::string authored = text->value("text", "");
                EXPECT_TRUE(!HasLetters(authored) || signs.count(authored))
                    << objectName << ": \"" << authored << "\" is shown in English in every language";
            }
        });
    }
    EXPECT_GT(bound, 0u) << "the sweep found no bound labels at all";
}

// Capture groups 1 and 2 of the pattern are the group and key. Its \s* also matches line breaks,
// so a call wrapped after the comma is found, while a call that passes variables is not. The text
// is searched raw, so a matching call inside a comment counts too.
TEST(TranslationKeys, EveryLookupInTheCodeExistsInEveryTable) {
    // Lookups with literal group and key: Word("G", "K"...), SetKey("G", "K"), Translate("G", "K").
    const std::regex call(
        R"re(\b(?:Word|SetKey|SetComposed|Translate|GetWord)\(\s*"([^"]*)"\s*,\s*"([^"]*)")re");
    std::set<Key> found;
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / folder)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string source = ReadAll(entry.path());
            // The iterator keeps pointing into source and call, so both must stay alive and
            // unchanged while the loop runs.
            for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
                Key key{(*m)[1], (*m)[2]};
                found.insert(key);
                // Checked at each place of use, not once per key, so a failure names all the files
                // that ask for a missing text.
                ExpectInEveryTable(key, fs::relative(entry.path(), SourceRoot()).string());
            }
        }
    }
    // The sweep itself must see the battle's lookups, or it proves nothing.
    for (const Key& known :
         {Key{"Custom", "Label.Level"}, Key{"Battle", "Label.Wave"}, Key{"Ads", "Button.Skip"}})
        EXPECT_TRUE(found.count(known)) << known.first << "/" << known.second;
}

TEST(TranslationKeys, TheBattleScreensShowTheChosenLanguage) {
    engine::LogCapture quiet;
    for (const char* code : {"de", "ua", "bel", "en"}) {
        SCOPED_TRACE(code);
        const Translation& table = *Translation::Find(code);
        engine::Engine world;
        // The manager and its language are in place before the screens are built, because a label
        // that finds no manager keeps its authored text.
        world.CreateObject("Systems")->AddComponent<TranslationManager>();
        TranslationManager::ChangeLanguage(code);
        size_t checked = 0;
        for (const char* path : {"UI Source/BattleUI", "UI Source/Menus/MenuPause"}) {
            auto templ = engine::Resources::Load<engine::Template>(path);
            ASSERT_TRUE(templ) << path;
            engine::GameObject* root = engine::Instantiate(templ);
            ASSERT_NE(root, nullptr) << path;
            // Panels start hidden; a label that comes alive later draws itself then.
            std::function<void(engine::GameObject*)> check = [&](engine::GameObject* o) {
                // The object is activated before its label is read, and a parent before its
                // children.
                o->SetActive(true);
                if (auto* label = o->GetComponent<MultiLangLabel>()) {
                    // A failed assert returns from this call of the lambda alone: the object's
                    // children are skipped, but the walk goes on with its siblings.
                    ASSERT_TRUE(label->label.Get()) << o->name;
                    std::string want = table.GetWord(label->Group, label->VarName);
                    // Rebuilds a composed text as the label does, with {0} as the word and {1} as
                    // the argument: "{0} {1}" with "Level" and "7" gives "Level 7".
                    if (!label->Format.empty()) want = FormatText(label->Format, {want, label->Argument});
                    EXPECT_EQ(label->label->text, want) << path << " " << o->name;
                    ++checked;
                }
                for (const auto& child : o->Children()) check(child.get());
            };
            check(root);
        }
        // Counted per language over both screens. Without this floor the test would pass even if
        // the walk met no labels.
        EXPECT_GE(checked, 20u);
    }
}

}  // namespace
}  // namespace game
