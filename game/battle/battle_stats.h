#pragma once

#include <cstdint>

namespace game {

/// The earnings record of one battle: what the result screen turns into coins and experience.
struct BattleStats {
    int32_t Coins = 0;
    int32_t Gems = 0;
    int32_t Exp = 0;
    /// Kills credited to the human players (both players of a shared-device game add here).
    int32_t VehiclesDestroyed = 0;
    /// Whole seconds of game time the battle has run.
    int32_t TimePlayed = 0;
    /// 0 undecided, 1 blue won, 2 red won (or the human side was wiped out).
    int32_t TeamWinner = 0;

    /// Coins += trunc((time × 0.15 + kills × killMultiplier) × coinMultiplier) + 1, in floats.
    void AddCoins(int TimePlayed, int VehiclesDestroyed, float killMultiplier, float coinMultiplier);
    /// Exp += trunc((time × 0.15 + kills × killMultiplier) × expMultiplier) + 3, in floats.
    void AddExp(int TimePlayed, int VehiclesDestroyed, float killMultiplier, float expMultiplier);
    void Clear();
};

}  // namespace game
