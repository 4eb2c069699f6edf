#pragma once

#include <array>
#include <string>

#include "game/battle/game_type.h"

namespace game {

/// What a new player has been shown and reached, kept across runs in its own small save file:
/// whether each unit kind's first battle has shown the controls, and each kind's best survival
/// wave. A missing or damaged file reads as a fresh player (a damaged one is set aside).
class HelpRecord {
public:
    /// Tanks, ships, soldiers.
    static constexpr int Kinds = 3;

    std::array<bool, Kinds> ControlsShown{};
    std::array<int, Kinds> BestWave{};

    /// The save file under the persistent data folder.
    static std::string Path();
    /// Reads the saved record; a fresh one when there is none or it cannot be read.
    static HelpRecord Load();
    /// Writes it; false when the write failed (the caller's copy stays as it is).
    bool Save() const;

    bool WasShown(GameType kind) const;
    void MarkShown(GameType kind);
    int Best(GameType kind) const;
    /// Raises the kind's best wave to wave; true when it is a new best.
    bool OfferWave(GameType kind, int wave);

    std::string ToJson() const;
    /// Reads a record's text; fields that are absent or of the wrong shape keep their defaults.
    static HelpRecord FromJson(const std::string& text, bool* ok = nullptr);
};

}  // namespace game
