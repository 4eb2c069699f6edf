#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "game/menus/abstract_data_viewer.h"

namespace engine {
class Button;
class Switch;
class Text;
}  // namespace engine

namespace game {

class ButtonLanguage;
class PlayerPrefsSynchronizer;
class QualityCheckbox;
class SettingsSynchronizer;

/// The settings panel: graphics quality, sound, music, notifications, the colour-blind markers
/// and the language. Every change acts at once and is saved at once.
class SettingsDataViewer : public AbstractDataViewer {
public:
    std::vector<engine::Ref<QualityCheckbox>> checkboxes;
    engine::Ref<engine::Switch> switchPushAlarms;
    engine::Ref<engine::Switch> switchSound;
    engine::Ref<engine::Switch> switchMusic;
    engine::Ref<engine::Switch> switchColorBlind;
    engine::Ref<ButtonLanguage> buttonLanguage;
    /// Shows the selected language's own name under its flag.
    engine::Ref<engine::Text> languageName;

    void SetQualityLevel(QualityCheckbox& checkbox);
    void SetSound(bool state);
    void SetMusic(bool state);
    void SetNotifications(bool state);
    void SetColorBlind(bool state);
    /// The language button was pressed: the next language is shown, stored and applied.
    void OnNextLangClick();
    /// Shows the stored settings on every control.
    void InitRender();
    void ShowQualityLevel();
    /// Points every checkbox at this panel.
    void CheckboxSetup();
    /// Nothing: the controls show their own changes, and the stored state when the panel opens.
    void Render() override {}

    void Awake() override;
    void Start() override;
    const char* TypeName() const override { return "SettingsDataViewer"; }
    static void Describe(engine::TypeDescriptor<SettingsDataViewer>& d);

private:
    SettingsSynchronizer* Settings() const;
    PlayerPrefsSynchronizer* Prefs() const;
    void ShowLanguageName();
};

}  // namespace game
