#pragma once

#include "engine/reflect/reflect_fwd.h"

namespace game {

/// The player level and the experience towards the next one (nested in the progress record).
struct LevelData {
    int Level = 0;
    int CurrentExp = 0;
    int NextLevelExp = 0;

    /// Adds experience; each time the threshold is reached the level rises, the threshold grows
    /// by 15.5 % plus 33 and the overflow is added again (and announced again).
    void AddExp(int exp);

    static void Describe(engine::TypeDescriptor<LevelData>& d);
};

}  // namespace game
