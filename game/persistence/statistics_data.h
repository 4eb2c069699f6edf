#pragma once

#include "engine/reflect/reflect_fwd.h"

namespace game {

/// Lifetime counters of the player (saved record).
struct StatisticsData {
    int UnitsKilled = 0;
    int TimesDead = 0;
    int Victories = 0;
    int Defeats = 0;
    int BossesKilled = 0;
    int ExpEarned = 0;
    int CoinsEarned = 0;
    int GemsEarned = 0;

    static void Describe(engine::TypeDescriptor<StatisticsData>& d);
};

}  // namespace game
