/*
 * Builds the help lines for a seat by composing translation keys from its input scheme and unit
 * kind. ForSeat() picks the seat's scheme and adds a heading for two players, while ForScheme()
 * makes the move, fire and pause lines and hands keyboard schemes to KeyboardLines(), which also
 * fills in the saved keys. An empty string means there is nothing to show, and callers test for
 * it.
 */
#include "game/control/input/controls_text.h"

#include "engine/input/key_names.h"
#include "game/control/input/key_bindings.h"
#include "game/localization/translation_manager.h"

namespace game {

namespace {
std::string Word(const std::string& key) { return TranslationManager::Word("Help", key); }

const char* SchemeKey(InputScheme scheme) {
    switch (scheme) {
        case InputScheme::KeyboardMouse:
            return "Mouse";
        case InputScheme::KeyboardArrows:
            return "Arrows";
        case InputScheme::Gamepad:
            return "Pad";
        case InputScheme::Touch:
            return "Touch";
        case InputScheme::Computer:
            break;
    }
    return nullptr;
}

const char* Key(engine::KeyCode key) { return engine::KeyNames::Label(key); }

// A keyboard seat's lines name the keys it is set to, so a remapped key reads as remapped.
std::string KeyboardLines(InputScheme scheme, GameType kind) {
    const bool mouse = scheme == InputScheme::KeyboardMouse;
    const std::string s = std::string("Label.") + SchemeKey(scheme);
    // The scheme picks the bindings, not the seat: a seat 1 set to KeyboardMouse shows player 0's
    // keys.
    const KeyBindings keys = KeyBindings::Saved(mouse ? 0 : 1);
    const std::string move =
        kind == GameType::Soldiers
            ? FormatText(Word(s + ".Walk"),
                         {Key(keys.forward), Key(keys.left), Key(keys.back), Key(keys.right)})
            : FormatText(Word(s + ".Drive"), {Key(keys.forward), Key(keys.left), Key(keys.right)});
    // Unset keys are skipped, so the joining word appears only between two labels. RightControl
    // with Return gives both labels around it, while Space with None gives one label alone.
    std::string fireKeys;
    for (engine::KeyCode k : {keys.fire, keys.fireAlt}) {
        if (k == engine::KeyCode::None) continue;
        fireKeys += (fireKeys.empty() ? "" : " " + Word("Label.Or") + " ") + Key(k);
    }
    std::string fire;
    if (mouse)
        fire = fireKeys.empty() ? Word("Label.Mouse.FireMouseOnly")
                                : FormatText(Word("Label.Mouse.Fire"), {fireKeys});
    else
        fire = fireKeys.empty() ? Word("Label.Arrows.FireUnset")
                                : FormatText(Word("Label.Arrows.Fire"), {fireKeys});
    return move + "\n" + fire + "\n" + Word(s + ".Pause");
}
}  // namespace

std::string ControlsText::ForScheme(InputScheme scheme, GameType kind) {
    if (scheme == InputScheme::KeyboardMouse || scheme == InputScheme::KeyboardArrows)
        return KeyboardLines(scheme, kind);
    const char* s = SchemeKey(scheme);
    // Computer has no key part, and building a string from the null pointer would be undefined, so
    // it leaves here. Otherwise Gamepad with Soldiers, for example, gives Label.Pad.Walk,
    // Label.Pad.Fire and Label.Pad.Pause.
    if (!s) return {};
    // Soldiers walk in any direction; tanks and ships drive forward and turn.
    const std::string move = std::string("Label.") + s + (kind == GameType::Soldiers ? ".Walk" : ".Drive");
    const std::string fire = std::string("Label.") + s + ".Fire";
    const std::string pause = std::string("Label.") + s + ".Pause";
    return TranslationManager::Word("Help", move) + "\n" + TranslationManager::Word("Help", fire) + "\n" +
           TranslationManager::Word("Help", pause);
}

std::string ControlsText::ForSeat(int seat, GameType kind, bool twoPlayers) {
    if (seat < 0 || seat > 1) return {};
    std::string body = ForScheme(PlayerInputSettings::Seats[seat], kind);
    // An empty body returns before the heading is added, so a computer seat stays empty instead of
    // becoming a lone player name.
    if (body.empty() || !twoPlayers) return body;
    return "<color=#f0dca8>" + Word(seat == 0 ? "Label.Player1" : "Label.Player2") + "</color>\n" + body;
}

}  // namespace game
