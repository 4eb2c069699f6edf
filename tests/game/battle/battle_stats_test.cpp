/*
 * Checks the rounding of coin and experience pay against worked numbers, and that clearing resets
 * each field.
 */
#include "game/battle/battle_stats.h"

#include <gtest/gtest.h>

using game::BattleStats;

TEST(BattleStats, CoinAndExpFormulasTruncateInSinglePrecision) {
    BattleStats stats;
    stats.AddCoins(100, 3, 8, 0.9f);
    stats.AddExp(100, 3, 8, 0.9f);
    EXPECT_EQ(stats.Coins, 36);  // 35.1 truncated, plus 1
    EXPECT_EQ(stats.Exp, 38);    // 35.1 truncated, plus 3
    // Nothing is earned here but the constant 1, which adds to the earlier 36.
    stats.AddCoins(0, 0, 8, 1.0f);
    EXPECT_EQ(stats.Coins, 37);
}

TEST(BattleStats, ClearZeroesEveryFieldIncludingTheWinner) {
    // No field starts at zero, so one left uncleared shows.
    BattleStats stats{5, 6, 7, 8, 9, 2};
    stats.Clear();
    EXPECT_EQ(stats.Coins + stats.Gems + stats.Exp + stats.VehiclesDestroyed + stats.TimePlayed, 0);
    EXPECT_EQ(stats.TeamWinner, 0);
}
