#include "game/persistence/u_date_time.h"

#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/clock.h"

namespace game {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

double UDateTime::ConvertToUnixTimestamp(const UDateTime& localDate) {
    const int64_t localSeconds = DaysFromCivil(localDate.Year, localDate.Month, localDate.Day) * 86400 +
                                 int64_t(localDate.Hour) * 3600 + int64_t(localDate.Minute) * 60 +
                                 localDate.Second;
    // The zone offset at (about) that instant turns the wall-clock reading into UTC.
    const int64_t utc = localSeconds - engine::Clock::LocalOffsetSeconds(localSeconds);
    return std::floor(double(utc));
}

UDateTime UDateTime::LocalNow() {
    std::time_t t = static_cast<std::time_t>(engine::Clock::UtcNowSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    return UDateTime{local.tm_sec,  local.tm_min,     local.tm_hour,
                     local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

int UDateTime::ClampToInt(int64_t seconds) {
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(seconds);
}

// The engine clock is already UTC; converting through a local date would only add the zone's
// ambiguities around daylight-saving changes.
int UDateTime::Now() { return ClampToInt(engine::Clock::UtcNowSeconds()); }

}  // namespace game
