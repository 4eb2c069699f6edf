#include "game/persistence/daily_prize.h"

#include "engine/reflect/reflect.h"

namespace game {

void DailyPrize::Describe(engine::TypeDescriptor<DailyPrize>& d) {
    d.Field("NextPrizeAt", &DailyPrize::NextPrizeAt);
    d.Field("TimeSpan", &DailyPrize::TimeSpan);
    d.Field("PrizesTakenConsecutively", &DailyPrize::PrizesTakenConsecutively);
    d.Field("MaxDays", &DailyPrize::MaxDays);
}

}  // namespace game
