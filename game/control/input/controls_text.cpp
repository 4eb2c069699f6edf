#include "game/control/input/controls_text.h"

#include "game/localization/translation_manager.h"

namespace game {

namespace {
std::string Word(const char* key) { return TranslationManager::Word("Help", key); }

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
}  // namespace

std::string ControlsText::ForScheme(InputScheme scheme, GameType kind) {
    const char* s = SchemeKey(scheme);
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
    if (body.empty() || !twoPlayers) return body;
    return "<color=#f0dca8>" + Word(seat == 0 ? "Label.Player1" : "Label.Player2") + "</color>\n" + body;
}

}  // namespace game
