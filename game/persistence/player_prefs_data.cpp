/*
 * Supplies both players' starting keys and ties the preferences, with the two key sets nested in
 * them, to their saved field names.
 */
#include "game/persistence/player_prefs_data.h"

#include "engine/reflect/reflect.h"

namespace game {

// The strings follow the declaration order of the members, so reordering those would silently
// reassign keys. A player number other than 1 gets the first player's set.
PlayerKeysData PlayerKeysData::Defaults(int player) {
    if (player == 1) return {"UpArrow", "LeftArrow", "RightArrow", "DownArrow", "RightControl", "Return"};
    return {"W", "A", "D", "S", "Space", "None"};
}

void PlayerKeysData::Describe(engine::TypeDescriptor<PlayerKeysData>& d) {
    d.Field("Forward", &PlayerKeysData::Forward);
    d.Field("Left", &PlayerKeysData::Left);
    d.Field("Right", &PlayerKeysData::Right);
    d.Field("Back", &PlayerKeysData::Back);
    d.Field("Fire", &PlayerKeysData::Fire);
    d.Field("FireAlt", &PlayerKeysData::FireAlt);
}

void PlayerPrefsData::Describe(engine::TypeDescriptor<PlayerPrefsData>& d) {
    d.Field("PlayerName", &PlayerPrefsData::PlayerName);
    d.Field("Player1", &PlayerPrefsData::Player1);
    d.Field("Player2", &PlayerPrefsData::Player2);
    d.Field("ColorBlindMarkers", &PlayerPrefsData::ColorBlindMarkers);
}

}  // namespace game
