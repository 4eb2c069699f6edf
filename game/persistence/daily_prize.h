#pragma once

#include "engine/reflect/reflect_fwd.h"

namespace game {

/// Where the player is in the seven-step login prize cycle (saved record).
struct DailyPrize {
    /// Seconds since 1970-01-01 UTC from which the next prize can be collected.
    int NextPrizeAt = 0;
    /// Seconds from a collection to the next prize (18 hours), and the grace time after which the
    /// streak is lost.
    int TimeSpan = 64800;
    /// Prizes of the current streak collected: the position in the cycle, 0 to MaxDays - 1.
    int PrizesTakenConsecutively = 0;
    int MaxDays = 7;

    /// The longest span a record may hold (a week); longer is a damaged file.
    static constexpr int kMaxTimeSpan = 7 * 24 * 3600;

    static void Describe(engine::TypeDescriptor<DailyPrize>& d);
};

}  // namespace game
