/*
 * Ties the record's four fields to their saved names and lowest values; only TimeSpan also has its
 * upper bound declared here.
 */
#include "game/persistence/daily_prize.h"

#include "engine/reflect/reflect.h"

namespace game {

void DailyPrize::Describe(engine::TypeDescriptor<DailyPrize>& d) {
    d.Field("NextPrizeAt", &DailyPrize::NextPrizeAt);
    d.Field("TimeSpan", &DailyPrize::TimeSpan).AtLeast(1).AtMost(kMaxTimeSpan);
    d.Field("PrizesTakenConsecutively", &DailyPrize::PrizesTakenConsecutively).AtLeast(0);
    d.Field("MaxDays", &DailyPrize::MaxDays).AtLeast(1);
}

}  // namespace game
