#pragma once

#include <string>
#include <vector>

#include "engine/reflect/reflect_fwd.h"

namespace game {

/// The progress of one achievement (saved record), found again by ID after a restart.
struct AchievementSaveable {
    /// The definition's asset name.
    std::string ID;
    float CurrentProgress = 0.0f;
    /// The reward has been claimed.
    bool IsCompleted = false;

    void Clear() {
        CurrentProgress = 0.0f;
        IsCompleted = false;
    }

    static void Describe(engine::TypeDescriptor<AchievementSaveable>& d);
};

/// Every achievement's progress, in catalogue order (the root of the achievement file).
struct AchievementContainer {
    std::vector<AchievementSaveable> data;

    static void Describe(engine::TypeDescriptor<AchievementContainer>& d);
};

}  // namespace game
