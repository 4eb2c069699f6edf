/*
 * Lets the player type a new name and shows either the saved name or the unfinished one.
 * BeginTyping copies the saved name into buffer, Update feeds pressed keys to TypeKey, and Finish
 * hands buffer to the preferences or drops it. MenuNavigator::KeyboardHeld is set when typing
 * starts and cleared at the next Update after it ends, or at once in OnDisable.
 */
#include "game/menus/player_name_field.h"

#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/localization/translation_manager.h"
#include "game/persistence/player_prefs_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/ui_fx/menu_navigator.h"

namespace game {

void PlayerNameField::Describe(engine::TypeDescriptor<PlayerNameField>& d) {
    d.Field("nameLabel", &PlayerNameField::nameLabel);
    d.Field("hint", &PlayerNameField::hint);
}
REGISTER_COMPONENT(PlayerNameField);

void PlayerNameField::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<PlayerNameField> self(this);
        button->onClick.AddListener([self] {
            if (PlayerNameField* f = self.Get()) f->BeginTyping();
        });
    }
}

void PlayerNameField::Start() { SetSynchronizer(PlayerPrefsSynchronizer::Live()); }

void PlayerNameField::Render() {
    engine::Text* label = nameLabel.Get();
    if (!label) return;
    if (typing) {
        // The underscore is a drawn cursor only; it never enters buffer and so is not saved with
        // the name.
        label->text = buffer + "_";
        return;
    }
    PlayerPrefsSynchronizer* prefs = PlayerPrefsSynchronizer::Live();
    label->text = prefs ? prefs->GetData().PlayerName : PlayerPrefsData{}.PlayerName;
}

void PlayerNameField::BeginTyping() {
    // A second click on the button while typing keeps the name, as Enter does.
    if (typing) {
        Finish(true);
        return;
    }
    PlayerPrefsSynchronizer* prefs = PlayerPrefsSynchronizer::Live();
    buffer = prefs ? prefs->GetData().PlayerName : std::string();
    typing = true;
    // Makes Update skip one frame, so a key that pressed the button is not read as typing; an
    // Enter would otherwise end it at once.
    armed = false;
    releaseHold = false;
    MenuNavigator::KeyboardHeld = true;
    if (engine::Text* h = hint.Get()) h->text = TranslationManager::Word("Settings", "Label.TypeName");
    Render();
}

void PlayerNameField::TypeKey(int keyCode, bool shift) {
    using engine::KeyCode;
    const auto key = KeyCode(keyCode);
    if (key == KeyCode::Return) return Finish(true);
    if (key == KeyCode::Escape) return Finish(false);
    // Handled before the length check, so a name of full length can still be shortened.
    if (key == KeyCode::Backspace) {
        if (!buffer.empty()) buffer.pop_back();
    } else if (buffer.size() < PlayerPrefsData::MaxNameLength) {
        // Characters come from the distance to A or Alpha0, which needs those key codes to run in
        // order: C is 2 past A and gives 'c', or 'C' with shift.
        if (key >= KeyCode::A && key <= KeyCode::Z)
            buffer += char((shift ? 'A' : 'a') + (keyCode - int(KeyCode::A)));
        else if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
            buffer += char('0' + (keyCode - int(KeyCode::Alpha0)));
        else if (key == KeyCode::Space)
            buffer += ' ';
    }
    Render();
}

void PlayerNameField::Finish(bool keep) {
    // OnDisable calls this without checking for typing; going on would leave a release pending for
    // a keyboard this field never held.
    if (!typing) return;
    typing = false;
    // Enter or Escape is still down this frame: the menus get the keyboard back next frame.
    releaseHold = true;
    if (engine::Text* h = hint.Get()) h->text.clear();
    // The name is handed over before Render, which reads it back from the preferences.
    if (keep)
        if (PlayerPrefsSynchronizer* prefs = PlayerPrefsSynchronizer::Live()) prefs->SetPlayerName(buffer);
    Render();
}

void PlayerNameField::Update() {
    if (releaseHold && !typing) {
        releaseHold = false;
        MenuNavigator::KeyboardHeld = false;
    }
    if (!typing) return;
    if (!armed) {
        armed = true;
        return;
    }
    const bool shift = engine::Input::GetKey(engine::KeyCode::LeftShift) ||
                       engine::Input::GetKey(engine::KeyCode::RightShift);
    // typing is tested on each round because Enter or Escape ends it inside TypeKey; keys with
    // higher codes are then ignored. Several keys pressed in one frame are added in code order,
    // not in the order they were struck.
    for (int k = 1; k < int(engine::KeyCode::Count) && typing; ++k)
        if (engine::Input::GetKeyDown(engine::KeyCode(k))) TypeKey(k, shift);
}

void PlayerNameField::OnDisable() {
    Finish(false);
    // Finish has just set releaseHold if typing was on, and a disabled field cannot wait for
    // Update to act on it. Without a pending release the flag is left alone, as KeyRebindPanel
    // uses it too.
    if (releaseHold) MenuNavigator::KeyboardHeld = false;
    releaseHold = false;
}

}  // namespace game
