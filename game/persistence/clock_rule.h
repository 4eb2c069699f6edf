#pragma once

#include <cstdint>

namespace game {

/// How the timers that outlive the game (the chest timer, the daily prize) read a device clock
/// that the player may move. The latest time seen never moves back, so a clock set back is waited
/// out: no time passes until it is past the latest time again, and moving the clock back and
/// forth gains nothing. A clock more than kFarCorrection behind the latest time seen is taken as
/// a corrected clock that had been far ahead: the latest time moves back to it, and the timers
/// start over from it in full (a daily prize one TimeSpan from then, the first chest its whole
/// time) rather than locking the player out until the old date comes round.
struct ClockRule {
    /// Seconds behind the latest time seen past which the clock counts as corrected (a week).
    static constexpr int64_t kFarCorrection = 7 * 24 * 3600;

    /// The clock is behind the latest time seen by more than kFarCorrection.
    static bool IsFarCorrection(int64_t latestSeen, int64_t now) { return latestSeen - now > kFarCorrection; }
    /// The latest time seen once now has been read.
    static int64_t Latest(int64_t latestSeen, int64_t now) {
        return now >= latestSeen || IsFarCorrection(latestSeen, now) ? now : latestSeen;
    }
    /// Seconds that count as passed from latestSeen to now: never negative.
    static int64_t Elapsed(int64_t latestSeen, int64_t now) {
        return now > latestSeen ? now - latestSeen : 0;
    }
};

}  // namespace game
