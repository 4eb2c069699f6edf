#pragma once

#include <cstdint>
#include <limits>

namespace game {

/// a + b, held at the ends of the int range instead of overflowing. Saved counters (coins,
/// experience, statistics, cards) come from files a player can edit; one more battle must not
/// take a counter at its limit past it.
inline int AddClamped(int a, int b) {
    int64_t sum = int64_t(a) + int64_t(b);
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(sum);
}

}  // namespace game
