/*
 * Checks the process-wide clock: a reading is a source, either the device or a replacement, plus
 * an offset, and local time adds the zone's shift for that moment. Tests that fix the time use
 * ScopedClock, whose end brings back the device clock and clears the offset. The others call Reset
 * themselves, since a source or offset left behind would shift the readings of later tests. The
 * zone tests also replace TZ for the process and restore it afterwards.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;
// 2026-03-28 12:00:00 UTC: the Saturday before central Europe moves its clocks forward.
constexpr int64_t kBeforeSummerTime = 1774699200;

int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// Runs a test in a time zone with summer time, then puts the process's zone back.
class ClockInZone : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied at once, because the setenv below may invalidate the pointer getenv returned.
        if (const char* tz = getenv("TZ")) saved = tz;
        // A rule rather than a zone name, so no time zone database is needed.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library take up the changed TZ; without it local time conversions may go on
        // using the old zone.
        tzset();
    }
    void TearDown() override {
        Clock::Reset();
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Empty when TZ was not set at all, which differs from TZ set to an empty string; TearDown
    // unsets the variable in the first case.
    std::optional<std::string> saved;
};

TEST(Clock, FixedClockMovesForwardBackAndByDays) {
    ScopedClock clock(kBeforeSummerTime);
    struct Move {
        const char* what;
        int64_t by;
    };
    // The moves add up: after the first two the clock stands at start + 1 - 3600, or 3599 seconds
    // before the start. A move of 0 marks the absolute Set instead of an Advance.
    const Move moves[] = {
        {"a second forward", 1},      {"an hour back", -3600},          {"a day forward", kDay},
        {"a week forward", 7 * kDay}, {"thirty days back", -30 * kDay}, {"a year forward", 365 * kDay},
        {"back to the start", 0},
    };
    int64_t expected = kBeforeSummerTime;
    for (const Move& m : moves) {
        if (m.by == 0) {
            clock.Set(kBeforeSummerTime);
            expected = kBeforeSummerTime;
        } else {
            clock.Advance(m.by);
            expected += m.by;
        }
        EXPECT_EQ(Clock::UtcNowSeconds(), expected) << m.what;
        EXPECT_EQ(clock.Now(), expected) << m.what;
    }
}

TEST(Clock, OffsetShiftsTheDeviceClockBothWays) {
    for (int64_t offset : {kDay, int64_t(-3600), 3 * kDay, -2 * kDay}) {
        // A new offset replaces the last one rather than adding to it: the second round expects
        // one hour back, not a day less an hour.
        Clock::SetOffset(offset);
        // Reading the system clock on both sides allows for a second ticking over between the
        // calls, so no tolerance is needed.
        int64_t before = SystemNow();
        int64_t reading = Clock::UtcNowSeconds();
        int64_t after = SystemNow();
        EXPECT_GE(reading, before + offset) << offset;
        EXPECT_LE(reading, after + offset) << offset;
    }
    Clock::Reset();
    int64_t before = SystemNow();
    int64_t reading = Clock::UtcNowSeconds();
    EXPECT_GE(reading, before);
    EXPECT_LE(reading, SystemNow());
}

TEST(Clock, OffsetAddsToAReplacedSourceAndResetRestoresTheDevice) {
    int64_t source = kBeforeSummerTime;
    // The lambda refers to a local variable, so this source must be removed before the test
    // returns.
    Clock::SetSource([&source] { return source; });
    Clock::SetOffset(-kDay);
    EXPECT_EQ(Clock::UtcNowSeconds(), kBeforeSummerTime - kDay);
    source += 10;  // the source going on while the offset stays
    EXPECT_EQ(Clock::UtcNowSeconds(), kBeforeSummerTime - kDay + 10);
    Clock::SetSource({});  // back to the device, the offset still applied
    EXPECT_NEAR(double(Clock::UtcNowSeconds()), double(SystemNow() - kDay), 2.0);
    Clock::Reset();
    EXPECT_NEAR(double(Clock::UtcNowSeconds()), double(SystemNow()), 2.0);
}

TEST(Clock, ScopedClockPutsTheRealClockBackEvenAfterAnOffset) {
    Clock::SetOffset(5 * kDay);
    {
        ScopedClock clock(kBeforeSummerTime);
        EXPECT_EQ(Clock::UtcNowSeconds(), kBeforeSummerTime + 5 * kDay);
        // The offset stays on top of the fixed time: 5 days ahead, less the day moved back, leaves
        // 4.
        clock.Advance(-kDay);
        EXPECT_EQ(Clock::UtcNowSeconds(), kBeforeSummerTime + 4 * kDay);
    }
    // The scope restores the device clock with no offset at all.
    EXPECT_NEAR(double(Clock::UtcNowSeconds()), double(SystemNow()), 2.0);
}

TEST_F(ClockInZone, LocalTimeFollowsSummerTimeWhenTheClockMovesByADay) {
    ScopedClock clock(kBeforeSummerTime);
    EXPECT_EQ(Clock::LocalOffsetSeconds(Clock::UtcNowSeconds()), 3600);
    EXPECT_EQ(Clock::LocalNowSeconds(), kBeforeSummerTime + 3600);

    // UTC moves 24 hours and local time 25, as the shift grows from 3600 to 7200 seconds.
    clock.Advance(kDay);  // over the change: local time gains an hour more than UTC
    EXPECT_EQ(Clock::LocalOffsetSeconds(Clock::UtcNowSeconds()), 7200);
    EXPECT_EQ(Clock::LocalNowSeconds(), kBeforeSummerTime + kDay + 7200);

    clock.Advance(-kDay);  // and back
    EXPECT_EQ(Clock::LocalNowSeconds(), kBeforeSummerTime + 3600);
}

TEST_F(ClockInZone, ReadingsFarFromTodayStayExact) {
    struct Case {
        const char* what;
        int64_t utc;
        int64_t localOffset;
    };
    // The last two times exceed 2147483647, the largest signed 32-bit value, and the second is
    // negative, so a narrowed or unsigned time would show up here.
    const Case cases[] = {
        {"the epoch", 0, 3600},
        {"before the epoch", -kDay, 3600},
        {"after 2038", 2240524800LL /* 2041-01-01 */, 3600},
        {"summer of 2100", 4118083200LL /* 2100-07-01 */, 7200},
    };
    for (const Case& c : cases) {
        ScopedClock clock(c.utc);
        EXPECT_EQ(Clock::UtcNowSeconds(), c.utc) << c.what;
        EXPECT_EQ(Clock::LocalNowSeconds(), c.utc + c.localOffset) << c.what;
    }
}

}  // namespace
}  // namespace engine
