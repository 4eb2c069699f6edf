/*
 * Connects the settings controls to two saved records and the translation manager. Awake hooks up
 * the listeners, Start puts the stored values on the controls, and from then on a control's change
 * goes through the matching setter to its synchronizer. The colour-blind switch belongs to the
 * player prefs record, the other switches and the quality level to the settings record. The
 * setters look their synchronizer up at each call and do nothing when it is missing.
 */
#include "game/menus/settings_data_viewer.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/switch.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/localization/button_language.h"
#include "game/localization/translation_manager.h"
#include "game/menus/quality_checkbox.h"
#include "game/persistence/player_prefs_synchronizer.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void SettingsDataViewer::Describe(engine::TypeDescriptor<SettingsDataViewer>& d) {
    d.Field("checkboxes", &SettingsDataViewer::checkboxes);
    d.Field("switchPushAlarms", &SettingsDataViewer::switchPushAlarms);
    d.Field("switchSound", &SettingsDataViewer::switchSound);
    d.Field("switchMusic", &SettingsDataViewer::switchMusic);
    d.Field("switchColorBlind", &SettingsDataViewer::switchColorBlind);
    d.Field("buttonLanguage", &SettingsDataViewer::buttonLanguage);
    d.Field("languageName", &SettingsDataViewer::languageName);
}
REGISTER_COMPONENT(SettingsDataViewer);

namespace {

// Ties a switch to a member function of the panel. The lambda holds the Ref by value and resolves
// it at each change, so a null result drops the change; an unassigned switch is skipped.
template <class Handler>
void OnSwitch(engine::Switch* s, engine::Ref<SettingsDataViewer> self, Handler handler) {
    if (!s) return;
    s->onValueChanged.AddListener([self, handler](bool on) {
        if (SettingsDataViewer* v = self.Get()) (v->*handler)(on);
    });
}

}  // namespace

void SettingsDataViewer::Awake() {
    CheckboxSetup();
    engine::Ref<SettingsDataViewer> self(this);
    OnSwitch(switchSound.Get(), self, &SettingsDataViewer::SetSound);
    OnSwitch(switchMusic.Get(), self, &SettingsDataViewer::SetMusic);
    OnSwitch(switchPushAlarms.Get(), self, &SettingsDataViewer::SetNotifications);
    OnSwitch(switchColorBlind.Get(), self, &SettingsDataViewer::SetColorBlind);
    // The click listener goes on the Button component beside ButtonLanguage and resolves the panel
    // the same way as the switches do.
    if (ButtonLanguage* language = buttonLanguage.Get())
        if (auto* button = language->gameObject()->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                if (SettingsDataViewer* v = self.Get()) v->OnNextLangClick();
            });
}

void SettingsDataViewer::Start() {
    SetSynchronizer(Settings());
    InitRender();
}

SettingsSynchronizer* SettingsDataViewer::Settings() const {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->settingsSynchronizer : nullptr;
}

PlayerPrefsSynchronizer* SettingsDataViewer::Prefs() const {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->Get<PlayerPrefsSynchronizer>() : nullptr;
}

void SettingsDataViewer::CheckboxSetup() {
    for (auto& checkbox : checkboxes)
        if (QualityCheckbox* c = checkbox.Get()) c->viewer = this;
}

// Uses the setters that do not notify, because a notified change would run the listeners from
// Awake and store again the value just read. A missing record leaves its switches as they are.
void SettingsDataViewer::InitRender() {
    ShowQualityLevel();
    SettingsSynchronizer* settings = Settings();
    if (settings) {
        if (engine::Switch* s = switchPushAlarms.Get())
            s->SetIsOnWithoutNotify(settings->GetData().ShowNotifications);
        if (engine::Switch* s = switchSound.Get()) s->SetIsOnWithoutNotify(settings->GetData().IsSoundOn);
        if (engine::Switch* s = switchMusic.Get()) s->SetIsOnWithoutNotify(settings->GetData().IsMusicOn);
    }
    if (PlayerPrefsSynchronizer* prefs = Prefs())
        if (engine::Switch* s = switchColorBlind.Get())
            s->SetIsOnWithoutNotify(prefs->GetData().ColorBlindMarkers);
    if (ButtonLanguage* language = buttonLanguage.Get())
        language->SetLang(TranslationManager::CurrentCode());  // the shown one, also for a one-run language
    ShowLanguageName();
}

// Compares level indexes rather than names, as the two sides spell the level differently. Only the
// first matching toggle is switched on; this method does not touch the others, and with no match
// nothing changes.
void SettingsDataViewer::ShowQualityLevel() {
    SettingsSynchronizer* settings = Settings();
    if (!settings) return;
    // The record writes the level in lower case; the checkboxes carry the engine's names.
    const int stored = settings->GetQualityLevelIndex();
    for (auto& checkbox : checkboxes) {
        QualityCheckbox* c = checkbox.Get();
        engine::Toggle* t = c ? c->toggle.Get() : nullptr;
        if (!t) continue;
        // The test for stored >= 0 keeps a negative index from matching: if both sides gave -1,
        // the checkbox would otherwise be switched on.
        const bool match = stored >= 0 && SettingsSynchronizer::FindQualityLevel(c->LevelName) == stored;
        if (match) {
            t->SetIsOnWithoutNotify(true);
            return;
        }
    }
}

void SettingsDataViewer::SetQualityLevel(QualityCheckbox& checkbox) {
    if (SettingsSynchronizer* settings = Settings()) settings->SetQualityLevel(checkbox.LevelName);
}

void SettingsDataViewer::SetSound(bool state) {
    if (SettingsSynchronizer* settings = Settings()) settings->SetSound(state);
}

void SettingsDataViewer::SetMusic(bool state) {
    if (SettingsSynchronizer* settings = Settings()) settings->SetMusic(state);
}

void SettingsDataViewer::SetNotifications(bool state) {
    if (SettingsSynchronizer* settings = Settings()) settings->SetNotifications(state);
}

void SettingsDataViewer::SetColorBlind(bool state) {
    if (PlayerPrefsSynchronizer* prefs = Prefs()) prefs->SetColorBlindMarkers(state);
}

// The code that Next returns goes to the translation manager; an empty code skips the change, but
// the name is written again either way.
void SettingsDataViewer::OnNextLangClick() {
    ButtonLanguage* language = buttonLanguage.Get();
    if (!language) return;
    const std::string code = language->Next();
    if (!code.empty()) TranslationManager::ChangeLanguage(code);
    ShowLanguageName();
}

// Takes the name from the button's current entry, so both callers run it after they have dealt
// with the button. If the text, the button or its entry is missing, the old text stays.
void SettingsDataViewer::ShowLanguageName() {
    ButtonLanguage* language = buttonLanguage.Get();
    engine::Text* name = languageName.Get();
    if (name && language && language->current) name->text = language->current->Name;
}

}  // namespace game
