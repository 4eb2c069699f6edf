/*
 * Ties each lifetime counter to its key in the statistics file. A key absent from the file leaves
 * its counter at 0 and is listed as a problem, so the load counts as repaired.
 */
#include "game/persistence/statistics_data.h"

#include "engine/reflect/reflect.h"

namespace game {

void StatisticsData::Describe(engine::TypeDescriptor<StatisticsData>& d) {
    d.Field("UnitsKilled", &StatisticsData::UnitsKilled);
    d.Field("TimesDead", &StatisticsData::TimesDead);
    d.Field("Victories", &StatisticsData::Victories);
    d.Field("Defeats", &StatisticsData::Defeats);
    d.Field("BossesKilled", &StatisticsData::BossesKilled);
    d.Field("ExpEarned", &StatisticsData::ExpEarned);
    d.Field("CoinsEarned", &StatisticsData::CoinsEarned);
    d.Field("GemsEarned", &StatisticsData::GemsEarned);
}

}  // namespace game
