// The manager follows the saved language; labels follow the manager; the language button steps
// through its flags.

#include "game/localization/translation_manager.h"

#include <gtest/gtest.h>

#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/localization/button_language.h"
#include "game/localization/multi_lang_label.h"
#include "game/localization/translation.h"
#include "game/persistence/record_file.h"
#include "game/persistence/temp_data_folder.h"

namespace game {
namespace {

// Fixture for tests that need a settings file, a manager and labels together. The manager listens
// to the settings' OnDataChanged and the labels listen to the manager's OnLanguageChange, so
// saving a setting ends in redrawn labels. The tests look at both ends of that chain and at the
// file on disk.
class Localization : public testing::TempDataFolder {
protected:
    // CommandLineLanguage is static and outlives the test. Left set, it would decide the language
    // of the tests that follow.
    void TearDown() override {
        TranslationManager::CommandLineLanguage.clear();
        TempDataFolder::TearDown();
    }

    /// The holder of synchronizers with the manager on the same object, as the first scene has them.
    TranslationManager* StartGame() {
        // The holder has to exist first, because the manager reads the saved language as soon as
        // it is added; the tests check it without running a frame. Returns null if there is no
        // holder.
        SynchronizersBase* holder = Start();
        return holder ? holder->gameObject()->AddComponent<TranslationManager>() : nullptr;
    }

    /// A label object with authored text, bound to group and key.
    MultiLangLabel* MakeLabel(const std::string& group, const std::string& key) {
        // The Text is added before the label, and the label finds it by itself: nothing here sets
        // label->label. AddComponent runs while Group and VarName are still empty, hence the
        // Subscribe call once they are filled.
        engine::GameObject* o = world->CreateObject("Label");
        o->AddComponent<engine::Text>()->text = "authored";
        auto* label = o->AddComponent<MultiLangLabel>();
        label->Group = group;
        label->VarName = key;
        label->Subscribe();  // the template reader sets the fields before the label comes alive
        return label;
    }

    // A label that lost its Text gives a marker that matches no expected text, so the test fails
    // with a readable message instead of dereferencing null.
    static std::string TextOf(MultiLangLabel* label) {
        engine::Text* text = label->label.Get();
        return text ? text->text : "<no label>";
    }

    // Valid only after Start or StartGame, since it dereferences the static Instance.
    SettingsSynchronizer& Settings() { return *SynchronizersBase::Instance->settingsSynchronizer; }

    /// The language in the settings file, as the next start reads it.
    std::string SavedLanguage() {
        SettingsData saved;
        // The marker is there to be overwritten: if the load left the field alone, the comparison
        // with a real code would fail instead of passing on a default.
        saved.Language = "<unread>";
        EXPECT_EQ(LoadRecordFile(File("/stngs.png"), saved), RecordLoad::Loaded);
        return saved.Language;
    }
};

TEST_F(Localization, TheManagerTakesTheSavedLanguage) {
    Start()->settingsSynchronizer->SetLanguage("de");
    // Ends the first session, so the manager below has to get "de" from what was stored.
    Quit();
    TranslationManager* manager = StartGame();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(TranslationManager::Instance, manager);
    ASSERT_NE(manager->Language, nullptr);
    EXPECT_EQ(manager->Language->langCode(), "de");
    EXPECT_EQ(manager->Translate("Menu", "Label.Language"), "Sprache");
    EXPECT_EQ(TranslationManager::Word("Menu", "Button.Shop"), "Laden");
    EXPECT_EQ(TranslationManager::CurrentCode(), "de");
}

TEST_F(Localization, AChangeOfLanguageReachesEveryLiveLabelAndIsSaved) {
    StartGame();
    MultiLangLabel* title = MakeLabel("Menu", "Label.Settings");
    MultiLangLabel* back = MakeLabel("Inventory", "Button.Back");
    MultiLangLabel* hidden = MakeLabel("Popup", "Button.Cancel");
    // Being inactive does not unsubscribe a label: this one is expected to carry the new text
    // after each change, while still hidden.
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(TextOf(title), "Settings");
    // The key says Back but the text is "Inventory": a key has its own text in each group.
    EXPECT_EQ(TextOf(back), "Inventory");

    struct Case {
        const char* code;
        const char* settings;
        const char* back;
        const char* cancel;
    };
    const Case cases[] = {
        {"de", "Einstellungen", "Inventar", "Abbrechen"},
        {"ua", "Налаштування", "Інвентар", "Скасувати"},
        {"bel", "Налады", "Інвентар", "Адмена"},
        {"en", "Settings", "Inventory", "Cancel"},
    };
    // The last case returns to English, the language the test began with, so the labels are also
    // shown to change back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TranslationManager::ChangeLanguage(c.code);
        EXPECT_EQ(TextOf(title), c.settings);
        EXPECT_EQ(TextOf(back), c.back);
        EXPECT_EQ(TextOf(hidden), c.cancel);
        EXPECT_EQ(Settings().GetLanguage(), c.code);
        // Read from disk right after the change and without quitting, so the save can't be waiting
        // for the end of the session.
        EXPECT_EQ(SavedLanguage(), c.code);
    }
}

TEST_F(Localization, EverySettingsSaveRedrawsTheLabels) {
    StartGame();
    MultiLangLabel* label = MakeLabel("Menu", "Label.Music");
    // Overwrites the drawn text behind the label's back. "Music" can come back only through a
    // redraw, which shows that saves unrelated to language cause one too.
    label->label->text = "stale";
    Settings().SetSound(false);
    EXPECT_EQ(TextOf(label), "Music");
    label->label->text = "stale";
    Settings().SetQualityLevel("low");
    EXPECT_EQ(TextOf(label), "Music");
}

TEST_F(Localization, AStoredCodeWithoutATableKeepsTheLanguage) {
    TranslationManager* manager = StartGame();
    TranslationManager::ChangeLanguage("ua");
    MultiLangLabel* label = MakeLabel("Menu", "Label.Music");
    engine::LogCapture log;
    Settings().SetLanguage("fr");
    // Sent twice so that the count below can tell one report per unknown code from one report per
    // save.
    Settings().SetLanguage("fr");
    EXPECT_EQ(manager->Current().langCode(), "ua");
    EXPECT_EQ(TextOf(label), "Музика");
    EXPECT_EQ(log.Count("no language \"fr\""), 1u);
}

TEST_F(Localization, AStartWithAnUnknownStoredCodeShowsEnglish) {
    Start()->settingsSynchronizer->SetLanguage("klingon");
    Quit();
    TranslationManager* manager = StartGame();
    // At start there is no earlier language to keep, so Language stays null and lookups fall back
    // to English. In the test above, "ua" was already in use and stayed.
    EXPECT_EQ(manager->Language, nullptr);
    EXPECT_EQ(manager->Translate("Menu", "Label.Music"), "Music");
    EXPECT_EQ(TextOf(MakeLabel("Menu", "Label.Music")), "Music");
}

TEST_F(Localization, AMissingKeyShowsTheMarkerAndIsLoggedOnce) {
    StartGame();
    engine::LogCapture log;
    MultiLangLabel* wrong = MakeLabel("Menu", "Label.Nothing");
    // "Label.Music" exists under "Menu", so this shows that the group is part of the lookup and no
    // other group is searched.
    MultiLangLabel* noGroup = MakeLabel("Nowhere", "Label.Music");
    EXPECT_EQ(TextOf(wrong), "undefined");
    EXPECT_EQ(TextOf(noGroup), "undefined");
    // Each save redraws the labels and repeats both failed lookups, yet the counts below must stay
    // at one.
    Settings().SetSound(false);
    Settings().SetSound(true);
    EXPECT_EQ(TextOf(wrong), "undefined");
    EXPECT_EQ(log.Count("group \"Menu\" key \"Label.Nothing\""), 1u);
    EXPECT_EQ(log.Count("group \"Nowhere\" key \"Label.Music\""), 1u);
}

TEST_F(Localization, ALabelWithoutAManagerKeepsItsAuthoredText) {
    Start();
    MultiLangLabel* label = MakeLabel("Menu", "Label.Music");
    EXPECT_EQ(TextOf(label), "authored");
    // The settings do change, but without a manager nothing passes the change on to the label.
    Settings().SetLanguage("de");
    EXPECT_EQ(TextOf(label), "authored");
    // Code that sets a key itself gets the English text.
    label->SetKey("Menu", "Label.Graphics");
    EXPECT_EQ(TextOf(label), "Graphics");
}

TEST_F(Localization, ComposedLabelsFollowTheLanguageWithTheirNumber) {
    StartGame();
    // Starts with no binding; SetComposed then supplies group, key, format and argument. The label
    // keeps the last two, so "7" survives the change of language below.
    MultiLangLabel* level = MakeLabel("", "");
    level->SetComposed("Custom", "Label.Level", "{0} {1}", "7");
    EXPECT_EQ(TextOf(level), "Level 7");
    TranslationManager::ChangeLanguage("ua");
    EXPECT_EQ(TextOf(level), "Рівень 7");
    EXPECT_EQ(TranslationManager::Word("Ads", "Label.RewardIn", "5"), "Нагорода через 5 с");
    // Placeholders may come in any order and repeat.
    EXPECT_EQ(FormatText("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    // Inserted text is not scanned again. Otherwise an argument that contains "{0}" would be
    // expanded in its turn.
    EXPECT_EQ(FormatText("{0}", {"{0}{0}"}), "{0}{0}");
}

TEST_F(Localization, DestroyedLabelsAndManagersLeaveNothingBehind) {
    TranslationManager* manager = StartGame();
    // Counts are compared with this starting value, so the test doesn't depend on how many
    // listeners the manager has of its own.
    size_t before = manager->OnLanguageChange.ListenerCount();
    MultiLangLabel* label = MakeLabel("Menu", "Label.Music");
    EXPECT_EQ(manager->OnLanguageChange.ListenerCount(), before + 1);
    world->Destroy(label->gameObject());
    // Destroy is given a frame to take effect before the listeners are counted.
    world->RunFrames(1);
    EXPECT_EQ(manager->OnLanguageChange.ListenerCount(), before);

    MultiLangLabel* survivor = MakeLabel("Menu", "Label.Music");
    size_t settingsListeners = Settings().OnDataChanged.ListenerCount();
    // Destroys the component and not its object, so the settings on the same holder stay usable
    // for the checks below.
    world->Destroy(manager);
    world->RunFrames(1);
    EXPECT_EQ(TranslationManager::Instance, nullptr);
    EXPECT_EQ(Settings().OnDataChanged.ListenerCount(), settingsListeners - 1);
    Settings().SetLanguage("de");  // no manager: nothing to redraw, nothing to crash
    // The label keeps the last text drawn. Word falls back to English without a manager, although
    // the settings now say "de".
    EXPECT_EQ(TextOf(survivor), "Music");
    EXPECT_EQ(TranslationManager::Word("Menu", "Label.Music"), "Music");
}

TEST_F(Localization, ASecondManagerStaysInactive) {
    TranslationManager* first = StartGame();
    auto* second = world->CreateObject("Other")->AddComponent<TranslationManager>();
    EXPECT_EQ(TranslationManager::Instance, first);
    // The second manager never took hold of the settings, so it has no listener to remove when it
    // goes.
    EXPECT_EQ(second->synchronizer, nullptr);
    size_t listeners = Settings().OnDataChanged.ListenerCount();
    // Destroying the spare must neither clear Instance nor take away the first manager's listener.
    world->Destroy(second->gameObject());
    world->RunFrames(1);
    EXPECT_EQ(TranslationManager::Instance, first);
    EXPECT_EQ(Settings().OnDataChanged.ListenerCount(), listeners);
}

TEST_F(Localization, TheCommandLineLanguageShowsWithoutChangingTheSettings) {
    // Has to be set before StartGame, because the manager chooses its language when it is added.
    TranslationManager::CommandLineLanguage = "bel";
    TranslationManager* manager = StartGame();
    MultiLangLabel* label = MakeLabel("Menu", "Label.Language");
    EXPECT_EQ(TextOf(label), "Мoвa");
    EXPECT_EQ(SavedLanguage(), "en");
    Settings().SetSound(false);  // another setting saved: still the run's language
    EXPECT_EQ(TextOf(label), "Мoвa");
    EXPECT_EQ(SavedLanguage(), "en");
    // The player's own choice wins, even when it is the language that was saved.
    TranslationManager::ChangeLanguage("en");
    // The settings held "en" all along, so this choice leaves the stored value as it was and must
    // still end the command line's hold on the labels.
    EXPECT_EQ(TextOf(label), "Language");
    TranslationManager::ChangeLanguage("de");
    EXPECT_EQ(TextOf(label), "Sprache");
    EXPECT_EQ(SavedLanguage(), "de");
    EXPECT_EQ(manager->Current().langCode(), "de");
}

TEST_F(Localization, AnUnknownCommandLineLanguageIsIgnored) {
    TranslationManager::CommandLineLanguage = "xx";
    // Opened before StartGame because the unknown code is reported during the start.
    engine::LogCapture log;
    StartGame();
    EXPECT_EQ(TranslationManager::CurrentCode(), "en");
    EXPECT_TRUE(log.Contains("no language \"xx\""));
}

TEST(ButtonLanguage, StepsThroughItsLanguagesAndShowsTheFlag) {
    engine::Engine world;
    engine::GameObject* o = world.CreateObject("Language");
    auto* image = o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<ButtonLanguage>();
    button->image = image;
    EXPECT_EQ(button->Next(), "");  // no languages authored: nothing to step to
    EXPECT_FALSE(button->current);
    for (const char* code : {"en", "de", "ua", "bel"}) {
        LangImgGroup entry;
        entry.Name = code;
        entry.LangCode = code;
        entry.Img.path = std::string("Sprites/UI/Flags/") + code;
        button->languages.push_back(entry);
    }
    button->SetLang("bel");
    // ID is the zero-based position in languages, so the fourth entry is 3 and the next step wraps
    // to 0, "en".
    EXPECT_EQ(button->ID, 3);
    EXPECT_EQ(image->sprite.path, "Sprites/UI/Flags/bel");
    EXPECT_EQ(button->Next(), "en");
    EXPECT_EQ(image->sprite.path, "Sprites/UI/Flags/en");
    EXPECT_EQ(button->Next(), "de");
    button->SetLang("fr");
    // An unknown code leaves the choice where it was, on "de" at index 1.
    EXPECT_EQ(button->ID, 1);
    // An index below zero selects the last entry.
    button->Select(-1);
    EXPECT_EQ(button->current->LangCode, "bel");
    // An index past the end goes to the first entry. It is not taken modulo the count: 9 modulo 4
    // is 1, which would be "de".
    button->Select(9);
    EXPECT_EQ(button->current->LangCode, "en");
}

}  // namespace
}  // namespace game

namespace game {

TEST(ButtonLanguage, TheAuthoredButtonShowsEachLanguagesFlag) {
    engine::LogCapture quiet;
    engine::Engine world;
    auto templ = engine::Resources::Load<engine::Template>("UI Source/Menus/ButtonLanguage");
    ASSERT_TRUE(templ);
    engine::GameObject* o = engine::Instantiate(templ);
    ASSERT_NE(o, nullptr);
    auto* button = o->GetComponent<game::ButtonLanguage>();
    ASSERT_NE(button, nullptr);
    // The template must point the button at the Image on its own object, or the flag would change
    // somewhere else.
    ASSERT_EQ(button->image.Get(), o->GetComponent<engine::Image>());
    std::vector<std::string> codes;
    for (const game::LangImgGroup& entry : button->languages) {
        codes.push_back(entry.LangCode);
        // A code without a table would put a flag on the button while the labels kept their old
        // language.
        EXPECT_NE(game::Translation::Find(entry.LangCode), nullptr) << entry.LangCode;
        EXPECT_TRUE(entry.Img.found) << entry.Img.path;
    }
    // The button steps in an order of its own; Translation::ancestors holds "ua" before "de".
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "de", "ua", "bel"}));
    button->SetLang("ua");
    EXPECT_EQ(button->image->sprite.path, "Sprites/UI/Flags/ua");
    EXPECT_EQ(button->Next(), "bel");
    EXPECT_EQ(button->Next(), "en");
}

}  // namespace game
