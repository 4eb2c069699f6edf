// The settings and controls screens of the shipped game, headless: every choice acts at once, is
// saved, and is what the next start opens with.

#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/render/quality_settings.h"
#include "engine/resources/audio_clip.h"
#include "engine/ui/switch.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/control/input/key_bindings.h"
#include "game/localization/translation_manager.h"
#include "game/menus/abstract_popup.h"
#include "game/menus/game_music_manager.h"
#include "game/menus/go_to_url.h"
#include "game/menus/key_rebind_panel.h"
#include "game/menus/popup_manager.h"
#include "game/persistence/player_prefs_synchronizer.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/ui_fx/menu_navigator.h"
#include "menu_fixture.h"

namespace {

using engine::KeyCode;

// Plays the settings and controls screens by path, checking for a choice its immediate effect, the
// saved file and the state after a restart.
class SettingsScreen : public menu_test::MenuFixture {
protected:
    // These values are static and outlive the world, so a test that muted the sound or was stopped
    // while typing a name would otherwise change the next one.
    void TearDown() override {
        engine::QualitySettings::Reset();
        engine::AudioListener::SetVolume(1.0f);
        game::TranslationManager::CommandLineLanguage.clear();
        game::MenuNavigator::KeyboardHeld = false;
        MenuFixture::TearDown();
    }

    /// Closes the game and starts it again on the same save folder, as a player would.
    void Restart() {
        // With the old world gone, quality and volume go back to the engine's own values. If they
        // differ from those after Boot, the new game has applied them from the save.
        world.reset();
        engine::QualitySettings::Reset();
        engine::AudioListener::SetVolume(1.0f);
        world = std::make_unique<engine::Engine>();
        engine::SceneFiles::Install(*world);
        Boot();
    }

    /// The gear's panel over the main menu.
    void OpenPanel() {
        Press("Canvas/Main/Settings");
        ASSERT_EQ(world->ActiveSceneName(), "MainMenu");
        ASSERT_NE(At(kPanel), nullptr) << "the gear opens the settings panel";
    }

    /// Every setting: the gear's panel, then its way on.
    void OpenSettings() {
        // A failed assertion in OpenPanel returns only from OpenPanel, so the press below is still
        // tried.
        OpenPanel();
        Press(std::string(kPanel) + "/Window/AllSettings");
        ASSERT_EQ(world->ActiveSceneName(), "Settings");
    }

    static constexpr const char* kPanel = "Canvas/SettingsPanel";

    /// Flips a switch as a tap would.
    void Flip(const std::string& path) {
        engine::GameObject* o = At(path);
        ASSERT_NE(o, nullptr) << path;
        auto* s = o->GetComponent<engine::Switch>();
        ASSERT_NE(s, nullptr) << path;
        // Sets the opposite of the current state through the component, without aiming a pointer,
        // so two calls bring a switch back to where it was. The frame after it lets the rest of
        // the screen follow.
        s->SetIsOn(!s->isOn);
        Step();
    }

    // Also false when there is no switch at the path.
    bool SwitchOn(const std::string& path) {
        engine::GameObject* o = At(path);
        auto* s = o ? o->GetComponent<engine::Switch>() : nullptr;
        return s && s->isOn;
    }

    std::string TextAt(const std::string& path) {
        engine::GameObject* o = At(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no label at " + path + ">";
    }

    /// A key tapped for one frame.
    void Tap(KeyCode key) {
        // One frame down and one frame up, so that tapping the same key twice counts as two
        // presses, as typing a double letter needs.
        engine::Input::PressKey(key);
        Step();
        engine::Input::ReleaseKey(key);
        Step();
    }

    nlohmann::json SavedFile(const std::string& name) {
        // The name brings its own leading slash. The content is JSON whatever the file's ending
        // says, including the one ending in .png.
        game::LoadResult file = game::SaveManager::Load(shipped.Folder() + name);
        EXPECT_TRUE(file.Ok()) << name << ": " << file.error;
        // With exceptions turned off, broken text gives a discarded value here instead of throwing
        // from the parser.
        return nlohmann::json::parse(file.text, nullptr, false);
    }

    static bool MusicPlaying() {
        // A missing manager counts as silence, so the tests can ask at whatever point they are.
        return game::GameMusicManager::Instance && game::GameMusicManager::Instance->IsPlaying();
    }
};

// Music and sound are two stored choices that act together: the theme plays when both are on,
// while the effects follow the sound switch alone.
TEST_F(SettingsScreen, MusicAndSoundSwitchesActAtOnceAndSurviveARestart) {
    Boot();
    ASSERT_NE(game::GameMusicManager::Instance, nullptr);
    EXPECT_TRUE(MusicPlaying()) << "the menu theme plays from the start";
    ASSERT_TRUE(engine::Music::Current());
    EXPECT_GE(engine::Music::Current()->length, 60.0f) << "a tune of a minute or more";
    OpenSettings();
    EXPECT_TRUE(MusicPlaying()) << "changing menus does not restart or stop it";

    Flip("Canvas/General/MusicSwitch");
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f) << "music off leaves the effects on";
    // The fallback given to value() is the opposite of what is expected, so a setting missing from
    // the file fails the check instead of passing by default.
    EXPECT_EQ(SavedFile("/stngs.png").value("IsMusicOn", true), false);

    Restart();
    EXPECT_FALSE(MusicPlaying()) << "the saved choice holds after a restart";
    OpenSettings();
    EXPECT_FALSE(SwitchOn("Canvas/General/MusicSwitch"));
    Flip("Canvas/General/MusicSwitch");
    EXPECT_TRUE(MusicPlaying());

    // The music switch is still on here. Turning sound back on later must bring the theme back
    // without touching that switch, so silencing must not overwrite the music choice.
    Flip("Canvas/General/SoundSwitch");
    EXPECT_FALSE(MusicPlaying()) << "sound off silences the music too";
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f) << "and the effects";
    Restart();
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f) << "effects stay silent after a restart";
    OpenSettings();
    Flip("Canvas/General/SoundSwitch");
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(SettingsScreen, TheGearsPanelActsAtOnceOverTheMenuAndClosesByItsButtonOrEscape) {
    Boot();
    // A fresh save's daily prize may be up first: it is a window of its own, closed here.
    for (int i = 0; i < 3 && !game::PopupManager::Instance->activeWindows.empty(); ++i) Tap(KeyCode::Escape);
    ASSERT_TRUE(game::PopupManager::Instance->activeWindows.empty());
    OpenPanel();
    const std::string window = std::string(kPanel) + "/Window";
    // Kept as a pointer for the whole visit: the panel opens and closes over the same menu scene,
    // so the object stays and its active flag can be read again afterwards.
    engine::GameObject* fading = At("Canvas/PopupFading");
    ASSERT_NE(fading, nullptr);
    EXPECT_TRUE(fading->IsActiveSelf()) << "the menu dims behind the panel";
    EXPECT_TRUE(SwitchOn(window + "/MusicSwitch")) << "the panel shows the stored choices";
    EXPECT_TRUE(At(window + "/Quality/High")->GetComponent<engine::Toggle>()->isOn);

    Flip(window + "/MusicSwitch");
    EXPECT_FALSE(MusicPlaying());
    // The panel writes to the same file and key as the full settings screen, so either place can
    // change the choice.
    EXPECT_EQ(SavedFile("/stngs.png").value("IsMusicOn", true), false);
    Press(window + "/Language");
    EXPECT_EQ(game::TranslationManager::CurrentCode(), "de");
    EXPECT_EQ(TextAt(window + "/Language/Name"), "Deutsch");
    EXPECT_EQ(TextAt("Canvas/Main/Title"), "Minispiele") << "the menu behind follows at once";

    // The keys stay within the panel while it is up.
    auto* nav = At("Canvas")->GetComponent<game::MenuNavigator>();
    ASSERT_NE(nav, nullptr);
    // The candidates are what the arrows can focus. One of them outside the panel would let the
    // keys work the dimmed menu behind it.
    for (engine::Selectable* s : nav->Candidates())
        EXPECT_TRUE(s->gameObject()->GetComponentInParent<game::PopupPanel>()) << s->gameObject()->name;

    Press(window + "/Close");
    Step();
    EXPECT_EQ(At(kPanel), nullptr);
    EXPECT_FALSE(fading->IsActiveSelf()) << "the menu is lit again";

    // On the keys: Enter on the gear takes the focus into the panel, Escape closes it and the
    // focus is back on the gear.
    engine::Button* gear = At("Canvas/Main/Settings")->GetComponent<engine::Button>();
    // The focus is placed on the gear by hand, so that the test can see the panel take it on
    // opening and give it back on closing.
    nav->focused = gear;
    Tap(KeyCode::Return);
    ASSERT_NE(At(kPanel), nullptr);
    ASSERT_NE(nav->focused.Get(), nullptr);
    EXPECT_TRUE(nav->focused->gameObject()->GetComponentInParent<game::PopupPanel>())
        << "the focus is in the panel";
    EXPECT_NE(nav->focused->gameObject()->name, "Close") << "on its first setting, not on the way out";
    Tap(KeyCode::Escape);
    EXPECT_EQ(At(kPanel), nullptr) << "Escape closes it as it closes any window";
    EXPECT_EQ(world->ActiveSceneName(), "MainMenu");
    EXPECT_EQ(nav->focused.Get(), gear);

    Restart();
    EXPECT_FALSE(MusicPlaying()) << "what the panel changed is saved";
    EXPECT_EQ(game::TranslationManager::CurrentCode(), "de");
}

// The scene names are handed to the manager directly, so the battle itself is not loaded. Render
// is the call to watch: it applies the stored settings, which still say that music is on, yet must
// respect the battle's silence.
TEST_F(SettingsScreen, BattleSilencesTheMusicAndTheMenuBringsItBack) {
    Boot();
    ASSERT_TRUE(MusicPlaying());
    game::GameMusicManager* music = game::GameMusicManager::Instance;
    music->OnSceneChanged("BattleScene");
    EXPECT_FALSE(MusicPlaying());
    music->Render();  // any settings save while in battle
    EXPECT_FALSE(MusicPlaying()) << "a settings save in battle does not start the music";
    music->OnSceneChanged("MainMenu");
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(SettingsScreen, QualityChoiceAppliesAtOnceAndAtTheNextStart) {
    Boot();
    const auto& names = engine::QualitySettings::names();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevelName(), "High");
    OpenSettings();
    auto* low = At("Canvas/General/Quality/Low")->GetComponent<engine::Toggle>();
    auto* high = At("Canvas/General/Quality/High")->GetComponent<engine::Toggle>();
    ASSERT_TRUE(low && high);
    EXPECT_TRUE(high->isOn) << "the stored level is marked";
    // Only the low toggle is set by the test; the high one has to be cleared by the group they
    // share.
    low->SetIsOn(true);
    Step();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevelName(), "Low");
    EXPECT_FALSE(high->isOn) << "one level at a time";
    // The file holds the level in lower case, "low", while the engine reports the same level as
    // "Low".
    EXPECT_EQ(SavedFile("/stngs.png").value("QualityLevel", ""), "low");

    Restart();  // which puts the engine back to its own default first
    EXPECT_EQ(engine::QualitySettings::GetQualityLevelName(), "Low") << "the saved level is applied at start";
    OpenSettings();
    EXPECT_TRUE(At("Canvas/General/Quality/Low")->GetComponent<engine::Toggle>()->isOn);
}

// Checks that a language change reaches labels on active and inactive objects alike, is stored,
// and can be overridden for one run without replacing the stored choice.
TEST_F(SettingsScreen, LanguageRedrawsShownAndHiddenLabelsAndIsTheNextStartsLanguage) {
    Boot();
    OpenSettings();
    EXPECT_EQ(TextAt("Canvas/Title"), "Settings");
    At("Canvas/General")->SetActive(false);  // a hidden panel follows the language too
    Press("Canvas/More/Language");
    EXPECT_EQ(game::TranslationManager::CurrentCode(), "de");
    EXPECT_EQ(TextAt("Canvas/Title"), "Einstellungen");
    EXPECT_EQ(TextAt("Canvas/More/Language/Name"), "Deutsch");
    // The General panel is inactive at this point; its label must already hold the new word, or it
    // would show the old language when turned on again.
    EXPECT_EQ(TextAt("Canvas/General/SoundLabel"), "Ton");
    EXPECT_EQ(SavedFile("/stngs.png").value("Language", ""), "de");
    At("Canvas/General")->SetActive(true);
    Press("Canvas/Back");
    EXPECT_EQ(TextAt("Canvas/Main/Title"), "Minispiele");

    Restart();
    EXPECT_EQ(game::TranslationManager::CurrentCode(), "de");
    EXPECT_EQ(TextAt("Canvas/Main/Title"), "Minispiele");

    // A language given for one run shows without touching the saved choice.
    game::TranslationManager::CommandLineLanguage = "ua";
    // The override is set before the restart because the language is settled while the game
    // starts. The file must still say "de" while "ua" is shown.
    Restart();
    EXPECT_EQ(game::TranslationManager::CurrentCode(), "ua");
    EXPECT_EQ(SavedFile("/stngs.png").value("Language", ""), "de");
    game::TranslationManager::CommandLineLanguage.clear();

    // Three more steps from Ukrainian: Belarusian, English, German... back to English in order.
    OpenSettings();
    // The button steps on from the language shown, Ukrainian, not from the saved German. The whole
    // circle is en, de, ua, bel and back to en, and a choice made by the button is saved again.
    Press("Canvas/More/Language");
    EXPECT_EQ(game::TranslationManager::CurrentCode(), "bel");
    Press("Canvas/More/Language");
    EXPECT_EQ(game::TranslationManager::CurrentCode(), "en");
    EXPECT_EQ(TextAt("Canvas/Title"), "Settings");
    EXPECT_EQ(SavedFile("/stngs.png").value("Language", ""), "en");
}

TEST_F(SettingsScreen, ColourBlindAndNotificationSwitchesAreSaved) {
    Boot();
    OpenSettings();
    Flip("Canvas/General/ColorBlindSwitch");
    Flip("Canvas/General/PushAlarmSwitch");
    // The two switches are stored in different files: the colour markers in prefs.dat, the
    // notifications in stngs.png. Both fallbacks are the opposite of the expected value.
    EXPECT_EQ(SavedFile("/prefs.dat").value("ColorBlindMarkers", false), true);
    EXPECT_EQ(SavedFile("/stngs.png").value("ShowNotifications", true), false);
    Restart();
    OpenSettings();
    EXPECT_TRUE(SwitchOn("Canvas/General/ColorBlindSwitch"));
    EXPECT_FALSE(SwitchOn("Canvas/General/PushAlarmSwitch"));
}

TEST_F(SettingsScreen, PlayerNameIsTypedAndKept) {
    Boot();
    EXPECT_EQ(TextAt("Canvas/Main/PlayerData/Name"), "Player")
        << "the main menu's strip, before a name is set";
    OpenSettings();
    EXPECT_EQ(TextAt("Canvas/General/NameValue"), "Player");
    Press("Canvas/General/Rename");
    EXPECT_TRUE(game::MenuNavigator::KeyboardHeld) << "the arrows and Enter type instead of moving the focus";
    // Six presses clear the six letters of "Player", so the typed name does not end up behind the
    // old one.
    for (int i = 0; i < 6; ++i) Tap(KeyCode::Backspace);
    // Shift is held across the whole tap, so the first letter is a capital; it is released before
    // the others, which come out small.
    engine::Input::PressKey(KeyCode::LeftShift);
    Tap(KeyCode::A);
    engine::Input::ReleaseKey(KeyCode::LeftShift);
    for (KeyCode k : {KeyCode::N, KeyCode::N, KeyCode::A, KeyCode::Alpha7}) Tap(k);
    // The underscore is the typing mark shown while the name is being edited. It is gone after
    // Enter and is not part of the saved name.
    EXPECT_EQ(TextAt("Canvas/General/NameValue"), "Anna7_");
    Tap(KeyCode::Return);
    EXPECT_FALSE(game::MenuNavigator::KeyboardHeld);
    EXPECT_EQ(TextAt("Canvas/General/NameValue"), "Anna7");
    EXPECT_EQ(SavedFile("/prefs.dat").value("PlayerName", ""), "Anna7");

    Press("Canvas/General/Rename");
    // Starts a second edit with one letter added, so that Escape has a change to throw away.
    Tap(KeyCode::B);
    Tap(KeyCode::Escape);
    EXPECT_EQ(TextAt("Canvas/General/NameValue"), "Anna7") << "Escape drops the change";
    EXPECT_EQ(world->ActiveSceneName(), "Settings") << "and does not leave the screen";
    Restart();
    EXPECT_EQ(TextAt("Canvas/Main/PlayerData/Name"), "Anna7") << "the main menu's strip names the player";
}

// Tries one key for each reason to refuse, then a free one, then the same free key for the other
// player.
TEST_F(SettingsScreen, RemappedKeyIsSavedAndATakenKeyIsRefused) {
    Boot();
    OpenSettings();
    Press("Canvas/More/Controls");
    ASSERT_EQ(world->ActiveSceneName(), "Controls");
    EXPECT_EQ(TextAt("Canvas/Player2/Fire/Key"), "R Ctrl / Enter");

    Press("Canvas/Player2/Fire");
    EXPECT_EQ(TextAt("Canvas/Player2/Fire/Key"), "...");
    // A refused key does not end the waiting: the three refusals and the accepted K all follow
    // from the single press on the Fire row.
    Tap(KeyCode::W);
    EXPECT_EQ(TextAt("Canvas/Message"), "W is taken by the other player");
    // W belonged to the other player; Up is player 2's own key for another action and gets a
    // different message.
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(TextAt("Canvas/Message"), "Up is already used for Forward");
    Tap(KeyCode::Backspace);
    EXPECT_EQ(TextAt("Canvas/Message"), "Backspace is kept for pause and menus");
    EXPECT_EQ(world->ActiveSceneName(), "Controls") << "keys go to the remapping, not to the menus";
    Tap(KeyCode::K);
    EXPECT_EQ(TextAt("Canvas/Message"), "Fire: K");
    EXPECT_EQ(TextAt("Canvas/Player2/Fire/Key"), "K");
    nlohmann::json saved = SavedFile("/prefs.dat");
    EXPECT_EQ(saved["Player2"].value("Fire", ""), "K");
    // The row showed two keys before, right Ctrl and Enter. Taking a new one replaces both, so the
    // alternative is stored as "None".
    EXPECT_EQ(saved["Player2"].value("FireAlt", ""), "None") << "Enter no longer fires for player 2";
    EXPECT_EQ(saved["Player1"].value("Fire", ""), "Space");

    // Player 1 cannot take player 2's new key either; Escape gives up waiting.
    Press("Canvas/Player1/Fire");
    Tap(KeyCode::K);
    EXPECT_EQ(TextAt("Canvas/Message"), "K is taken by the other player");
    Tap(KeyCode::Escape);
    EXPECT_EQ(TextAt("Canvas/Player1/Fire/Key"), "Space");
    EXPECT_EQ(world->ActiveSceneName(), "Controls");

    Restart();
    // Players count from 0 in the bindings, so index 1 is the one the screen calls Player2.
    EXPECT_EQ(game::KeyBindings::Saved(1).fire, KeyCode::K) << "the next start drives with it";
    OpenSettings();
    Press("Canvas/More/Controls");
    EXPECT_EQ(TextAt("Canvas/Player2/Fire/Key"), "K");
    Press("Canvas/Reset");
    EXPECT_EQ(TextAt("Canvas/Player2/Fire/Key"), "R Ctrl / Enter");
    // Reset has to restore the alternative key as well as the main one, since the remapping had
    // cleared it.
    EXPECT_EQ(game::KeyBindings::Saved(1).fireAlt, KeyCode::Return);
}

TEST_F(SettingsScreen, LinksOpenOnlySecureAddresses) {
    Boot();
    OpenSettings();
    auto* about = At("Canvas/More/About")->GetComponent<game::GoToURL>();
    ASSERT_NE(about, nullptr);
    // rfind with position 0 tests whether the address starts with the text.
    EXPECT_EQ(about->URL.rfind("https://", 0), 0u) << "the shipped links are secure";
    engine::LogCapture log;
    EXPECT_TRUE(about->OpenUrl());
    // Each entry breaks the rule in its own way: plain http, a local file, a script, a space
    // inside, nothing after the scheme, and text in front of an address.
    for (const char* bad : {"http://example.org", "file:///etc/passwd", "javascript:alert(1)",
                            "https://example.org/a b", "https://", "xdg-open https://x"}) {
        SCOPED_TRACE(bad);
        about->URL = bad;
        EXPECT_FALSE(about->OpenUrl());
        // The refusal must be logged with the exact address as well as returned as false, so a
        // broken link in a scene can be found from the log.
        EXPECT_TRUE(log.Contains(std::string("Refused to open \"") + bad + "\""));
    }
}

}  // namespace
