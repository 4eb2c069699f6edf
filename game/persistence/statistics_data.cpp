/*
 * Describes the lifetime counters to the reflection layer, giving each field a text name and a
 * lower bound of 0. The struct's own defaults are 0, so a fresh record sits exactly on that bound.
 */
#include "game/persistence/statistics_data.h"

#include "engine/reflect/reflect.h"

namespace game {

// Counters only grow; a negative one is damage.
void StatisticsData::Describe(engine::TypeDescriptor<StatisticsData>& d) {
    d.Field("UnitsKilled", &StatisticsData::UnitsKilled).AtLeast(0);
    d.Field("TimesDead", &StatisticsData::TimesDead).AtLeast(0);
    d.Field("Victories", &StatisticsData::Victories).AtLeast(0);
    d.Field("Defeats", &StatisticsData::Defeats).AtLeast(0);
    d.Field("BossesKilled", &StatisticsData::BossesKilled).AtLeast(0);
    d.Field("ExpEarned", &StatisticsData::ExpEarned).AtLeast(0);
    d.Field("CoinsEarned", &StatisticsData::CoinsEarned).AtLeast(0);
    d.Field("GemsEarned", &StatisticsData::GemsEarned).AtLeast(0);
}

}  // namespace game
