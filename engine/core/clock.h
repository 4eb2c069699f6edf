#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The device clock. Rules that must survive the application being closed compare it in whole
/// seconds. Tests replace or shift it to move time forward, back, or by days.
class Clock {
public:
    /// Seconds since 1970-01-01 UTC.
    static int64_t UtcNowSeconds();
    /// The local time zone's offset from UTC in seconds at the given UTC instant.
    static int64_t LocalOffsetSeconds(int64_t utcSeconds);
    /// Local time now, as seconds since 1970-01-01 in local wall-clock terms.
    static int64_t LocalNowSeconds();

    /// Adds an offset to every reading (negative moves the clock back).
    static void SetOffset(int64_t seconds);
    /// Replaces the device clock; an empty function restores it.
    static void SetSource(std::function<int64_t()> utcSource);
    /// Restores the real clock with no offset.
    static void Reset();
};

/// Shifts or fixes the clock for a scope, then restores it.
class ScopedClock {
public:
    explicit ScopedClock(int64_t fixedUtcSeconds);
    ~ScopedClock();
    void Set(int64_t utcSeconds) { now = utcSeconds; }
    void Advance(int64_t seconds) { now += seconds; }
    int64_t Now() const { return now; }

private:
    int64_t now;
};

}  // namespace engine
