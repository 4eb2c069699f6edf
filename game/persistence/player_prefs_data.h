#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"

namespace game {

/// One keyboard player's keys as saved, by key name ("W", "UpArrow"; "None" for no key).
struct PlayerKeysData {
    std::string Forward;
    std::string Left;
    std::string Right;
    /// Walking back (soldiers).
    std::string Back;
    std::string Fire;
    /// A second fire key; "None" once the player chose a fire key of their own.
    std::string FireAlt;

    /// The keys each player starts with: player 1 (0) W A D S Space, player 2 (1) the arrows
    /// with Right Ctrl and Enter.
    static PlayerKeysData Defaults(int player);
    bool operator==(const PlayerKeysData&) const = default;
    static void Describe(engine::TypeDescriptor<PlayerKeysData>& d);
};

/// The player's own preferences beyond the settings: the name, both keyboard players' keys and
/// the colour-blind markers (saved record, in a file of its own so the settings record keeps its
/// fields).
struct PlayerPrefsData {
    /// Shown in the menus; letters, digits and spaces, at most MaxNameLength characters.
    std::string PlayerName = "Player";
    PlayerKeysData Player1 = PlayerKeysData::Defaults(0);
    PlayerKeysData Player2 = PlayerKeysData::Defaults(1);
    /// Shape markers on units and health bars: a triangle for blue, a square for red.
    bool ColorBlindMarkers = false;

    static constexpr size_t MaxNameLength = 16;
    static void Describe(engine::TypeDescriptor<PlayerPrefsData>& d);
};

}  // namespace game
