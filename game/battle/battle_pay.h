#pragma once

#include "game/battle/battle_stats.h"
#include "game/battle/game_enums.h"

namespace game {

/// The rates a battle pays at, and the one formula that turns a battle's earnings record into
/// coins and experience (the result screen pays with it; the pre-battle panel estimates a single victory with
/// it).
struct BattlePay {
    /// Weight of one kill against the seconds played, and the multipliers of coins and experience.
    float killMultiplier = 10.0f;
    float coinMultiplier = 1.0f;
    float expMultiplier = 1.0f;

    /// Added to a single player's won battle before it is paid.
    static constexpr int32_t kVictoryCoins = 20;
    static constexpr int32_t kVictoryExp = 36;
    /// A won boss level adds this share of the earnings once more.
    static constexpr float kBossBonus = 1.15f;
    /// Gems of a won boss level: drawn from [kBossGemsMin, kBossGemsEnd).
    static constexpr int kBossGemsMin = 1;
    static constexpr int kBossGemsEnd = 4;

    static constexpr BattlePay SingleVictory() { return {15.0f, 1.3f, 1.5f}; }
    static constexpr BattlePay SingleDefeat() { return {8.0f, 0.8f, 0.9f}; }
    static constexpr BattlePay DualVictory() { return {8.0f, 0.9f, 0.9f}; }
    static constexpr BattlePay DualDefeat() { return {5.0f, 0.5f, 0.5f}; }
    /// A battle nobody played (computer drivers in every seat).
    static constexpr BattlePay Watched() { return {}; }

    /// The rates of an outcome: who sat at the controls and whether blue won.
    static BattlePay For(PlayerMode mode, bool blueWon);
    /// A single player's victory bonus, added to the earnings record itself.
    static void AddVictoryBonus(BattleStats& earned, bool bossLevel);
    /// Coins and experience of an earnings record at these rates; gems are left at 0.
    BattleStats Compute(const BattleStats& earned) const;
};

}  // namespace game
