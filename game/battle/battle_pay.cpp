/*
 * Turns a battle's earnings into pay: rates are chosen by who played and who won, then applied to
 * time and kills.
 */
#include "game/battle/battle_pay.h"

namespace game {

BattlePay BattlePay::For(PlayerMode mode, bool blueWon) {
    if (mode == PlayerMode::Single) return blueWon ? SingleVictory() : SingleDefeat();
    if (mode == PlayerMode::Dual) return blueWon ? DualVictory() : DualDefeat();
    return Watched();
}

void BattlePay::AddVictoryBonus(BattleStats& earned, bool bossLevel) {
    earned.Coins += kVictoryCoins;
    earned.Exp += kVictoryExp;
    if (!bossLevel) return;
    // Taken after the flat bonus: 30 coins become 50, then 57 more (57.5 cut down) make 107.
    earned.Coins += int32_t(float(earned.Coins) * kBossBonus);
    earned.Exp += int32_t(float(earned.Exp) * kBossBonus);
}

// Earned coins and experience, bonus included, pass through unscaled; the rates affect only what
// time and kills add.
BattleStats BattlePay::Compute(const BattleStats& earned) const {
    BattleStats pay;
    pay.Coins = earned.Coins;
    pay.AddCoins(earned.TimePlayed, earned.VehiclesDestroyed, killMultiplier, coinMultiplier);
    pay.Exp = earned.Exp;
    pay.AddExp(earned.TimePlayed, earned.VehiclesDestroyed, killMultiplier, expMultiplier);
    return pay;
}

}  // namespace game
