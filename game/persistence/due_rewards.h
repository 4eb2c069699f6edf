#pragma once

#include <string>

namespace game {

/// What a player collects on coming back, for terminal runs: the daily prize if it is due (as
/// the daily prize popup's button does) and the first chest if it is ready (as the chest room
/// does). Reports what happened as one JSON line.
class DueRewards {
public:
    /// Needs the synchronizer holder; without it the report says so and nothing is collected.
    static std::string Collect();
};

}  // namespace game
