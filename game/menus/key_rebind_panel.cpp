/*
 * Runs the wait for a new key and decides whether that key is accepted. BeginListening stores the
 * button in waiting, Update skips one frame and hands the first key pressed to Assign, and Assign
 * either refuses with a message and keeps waiting, or passes the changed set to the preferences
 * and ends the wait. MenuNavigator::KeyboardHeld stays true during the wait and until the first
 * Update after it, so waiting, armed and releaseHold have to change together. Keys are stored by
 * name but compared as key codes.
 */
#include "game/menus/key_rebind_panel.h"

#include "engine/input/input.h"
#include "engine/input/key_names.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/localization/translation_manager.h"
#include "game/menus/key_rebind_button.h"
#include "game/persistence/player_prefs_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/ui_fx/menu_navigator.h"

namespace game {

void KeyRebindPanel::Describe(engine::TypeDescriptor<KeyRebindPanel>& d) {
    d.Field("message", &KeyRebindPanel::message);
    d.Field("resetButton", &KeyRebindPanel::resetButton);
}
REGISTER_COMPONENT(KeyRebindPanel);

namespace {

// The text-table key of each action's name.
const char* ActionKey(const std::string& action) {
    if (action == "Forward") return "Key.Forward";
    if (action == "Left") return "Key.Left";
    if (action == "Right") return "Key.Right";
    if (action == "Back") return "Key.Back";
    // Any other action reads as fire, so there is always a text key to look up; Slot, in contrast,
    // answers null for a name it does not know.
    return "Key.Fire";
}

std::string ActionWord(const std::string& action) {
    return TranslationManager::Word("Settings", ActionKey(action));
}

// Points into the set passed in: writing through the result changes that set, and the pointer
// lives no longer than it does.
std::string* Slot(PlayerKeysData& keys, const std::string& action) {
    if (action == "Forward") return &keys.Forward;
    if (action == "Left") return &keys.Left;
    if (action == "Right") return &keys.Right;
    if (action == "Back") return &keys.Back;
    if (action == "Fire") return &keys.Fire;
    return nullptr;
}

engine::KeyCode KeyNamed(const std::string& name) { return engine::KeyNames::FromName(name); }

}  // namespace

PlayerKeysData KeyRebindPanel::Keys(int player) {
    // Any number but 1 counts as player 0, so only 0 or 1 reaches the preferences and the
    // defaults.
    const int p = player == 1 ? 1 : 0;
    PlayerPrefsSynchronizer* prefs = PlayerPrefsSynchronizer::Live();
    return prefs ? prefs->GetKeys(p) : PlayerKeysData::Defaults(p);
}

engine::KeyCode KeyRebindPanel::KeyOf(const PlayerKeysData& keys, const std::string& action) {
    PlayerKeysData copy = keys;
    std::string* slot = Slot(copy, action);
    return slot ? KeyNamed(*slot) : engine::KeyCode::None;
}

std::string KeyRebindPanel::ActionOf(const PlayerKeysData& keys, engine::KeyCode key) {
    // A slot without a key, such as FireAlt after Fire was rebound, reads as None, so None is
    // turned away first or it would seem to be in use.
    if (key == engine::KeyCode::None) return "";
    for (const char* action : {"Forward", "Left", "Right", "Back", "Fire"})
        if (KeyOf(keys, action) == key) return action;
    // The second fire key counts as Fire, which keeps it from being given to another action or to
    // the other player.
    if (KeyNamed(keys.FireAlt) == key) return "Fire";
    return "";
}

void KeyRebindPanel::Start() {
    if (engine::Button* reset = resetButton.Get()) {
        engine::Ref<KeyRebindPanel> self(this);
        reset->onClick.AddListener([self] {
            if (KeyRebindPanel* p = self.Get()) p->ResetKeys();
        });
    }
    RenderAll();
}

void KeyRebindPanel::RenderAll() {
    // At most one button shows the waiting mark; when nothing waits, Get gives null and every
    // button shows its key.
    for (KeyRebindButton* b : gameObject()->GetComponentsInChildren<KeyRebindButton>(true))
        b->Render(b == waiting.Get());
}

void KeyRebindPanel::Say(const std::string& text) {
    if (engine::Text* m = message.Get()) m->text = text;
}

bool KeyRebindPanel::IsListening() const { return waiting.Get() != nullptr; }

void KeyRebindPanel::BeginListening(KeyRebindButton& button) {
    // Called during a wait, this moves the wait to the new button, and RenderAll below gives the
    // old one its key back.
    waiting = &button;
    // The key or click that pressed the button is not the new key: listening starts next frame.
    armed = false;
    releaseHold = false;
    MenuNavigator::KeyboardHeld = true;
    Say(TranslationManager::Word("Settings", "Label.PressKey", ActionWord(button.Action)));
    RenderAll();
}

void KeyRebindPanel::StopListening() {
    // Cleared before RenderAll, so the button that was waiting shows its key again instead of
    // "...".
    waiting.Reset();
    // The key that ended the wait is still down this frame: the menus get the keyboard back next.
    releaseHold = true;
    RenderAll();
}

void KeyRebindPanel::Cancel() {
    if (!IsListening()) return;
    StopListening();
    Say("");
}

bool KeyRebindPanel::Assign(engine::KeyCode key) {
    KeyRebindButton* button = waiting.Get();
    if (!button || key == engine::KeyCode::None) return false;
    const std::string keyName = engine::KeyNames::Label(key);
    // Escape and Backspace pause the battle and lead back in the menus.
    if (key == engine::KeyCode::Escape || key == engine::KeyCode::Backspace) {
        // A refusal leaves waiting set, here and below, so the player can press another key
        // straight away.
        Say(FormatText(TranslationManager::Word("Settings", "Label.KeyReserved"), {keyName}));
        return false;
    }
    const int player = button->Player == 1 ? 1 : 0;
    PlayerKeysData own = Keys(player);
    // Both players share one keyboard, so the other player's whole set is checked, the second fire
    // key included.
    if (!ActionOf(Keys(1 - player), key).empty()) {
        Say(FormatText(TranslationManager::Word("Settings", "Label.KeyTakenOther"), {keyName}));
        return false;
    }
    const std::string usedFor = ActionOf(own, key);
    // With Forward on W, pressing W for Left is refused and the message names Forward, while
    // pressing W for Forward again passes and ends the wait.
    if (!usedFor.empty() && usedFor != button->Action) {
        Say(FormatText(TranslationManager::Word("Settings", "Label.KeyTakenSelf"),
                       {keyName, ActionWord(usedFor)}));
        return false;
    }
    // own is a local copy, so nothing changes for the player until SetKeys receives it. An action
    // name that Slot does not know leaves the wait open.
    std::string* slot = Slot(own, button->Action);
    if (!slot) return false;
    *slot = engine::KeyNames::Name(key);
    // A fire key of the player's own replaces both first fire keys.
    if (button->Action == "Fire") own.FireAlt = "None";
    if (PlayerPrefsSynchronizer* prefs = PlayerPrefsSynchronizer::Live()) prefs->SetKeys(player, own);
    Say(FormatText("{0}: {1}", {ActionWord(button->Action), keyName}));
    StopListening();
    return true;
}

void KeyRebindPanel::ResetKeys() {
    // Ends a wait first, so that no button goes on asking for a key over the restored set.
    if (IsListening()) StopListening();
    if (PlayerPrefsSynchronizer* prefs = PlayerPrefsSynchronizer::Live()) prefs->ResetKeys();
    // StopListening may have drawn the keys from before the reset, so they are drawn again.
    RenderAll();
    Say(TranslationManager::Word("Settings", "Label.KeysReset"));
}

void KeyRebindPanel::Update() {
    // When the wait ends further down in Update, this check has already passed, so the keyboard is
    // released at the next Update and not in the same one.
    if (releaseHold && !IsListening()) {
        releaseHold = false;
        MenuNavigator::KeyboardHeld = false;
    }
    if (!IsListening()) return;
    if (!armed) {
        armed = true;
        return;
    }
    if (engine::Input::GetGamepadButtonDown(0, engine::GamepadButton::B)) {
        Cancel();
        return;
    }
    // Codes are tried in ascending order and only the first one down is used: of two keys pressed
    // in one frame, the lower code wins.
    for (int k = 1; k < int(engine::KeyCode::Count); ++k) {
        const auto key = engine::KeyCode(k);
        if (!engine::Input::GetKeyDown(key)) continue;
        // Escape ends the wait here, so of the two reserved keys only Backspace gets from this
        // loop to Assign.
        if (key == engine::KeyCode::Escape) {
            Cancel();
            return;
        }
        Assign(key);
        return;
    }
}

void KeyRebindPanel::OnDisable() {
    // A disabled panel cannot count on another Update, so the keyboard is given back at once,
    // whether a wait is open or a release is pending. Otherwise KeyboardHeld is left alone,
    // because PlayerNameField sets the same flag.
    if (!IsListening() && !releaseHold) return;
    waiting.Reset();
    releaseHold = false;
    MenuNavigator::KeyboardHeld = false;
}

}  // namespace game
