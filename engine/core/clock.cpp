/*
 * Answers the time from the system clock or a replacement source, plus an offset, both held in one
 * process-wide state. Local time is derived from the UTC reading, so a replacement or offset
 * shifts both. ScopedClock installs itself as the source and resets the clock when it ends.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

struct ClockState {
    int64_t offset = 0;
    std::function<int64_t()> source;
};

ClockState& ClockStore() {
    static ClockState s;
    return s;
}

}  // namespace

int64_t Clock::UtcNowSeconds() {
    ClockState& s = ClockStore();
    int64_t now = s.source ? s.source()
                           : std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    return now + s.offset;
}

int64_t Clock::LocalOffsetSeconds(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

int64_t Clock::LocalNowSeconds() {
    // One reading serves both terms, so the zone offset belongs to the same instant even around a
    // daylight saving change.
    int64_t utc = UtcNowSeconds();
    return utc + LocalOffsetSeconds(utc);
}

void Clock::SetOffset(int64_t seconds) { ClockStore().offset = seconds; }
void Clock::SetSource(std::function<int64_t()> utcSource) { ClockStore().source = std::move(utcSource); }
void Clock::Reset() { ClockStore() = {}; }

ScopedClock::ScopedClock(int64_t fixedUtcSeconds) : now(fixedUtcSeconds) {
    // The source reads the member through this, so Set and Advance show at once, but the object
    // must stay where it is while installed.
    Clock::SetSource([this] { return now; });
}

ScopedClock::~ScopedClock() { Clock::Reset(); }

}  // namespace engine
