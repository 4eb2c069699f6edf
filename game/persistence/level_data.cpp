#include "game/persistence/level_data.h"

#include <limits>

#include "engine/reflect/reflect.h"
#include "game/persistence/add_clamped.h"
#include "game/persistence/progress_events.h"

namespace game {

void LevelData::Describe(engine::TypeDescriptor<LevelData>& d) {
    d.Field("Level", &LevelData::Level).AtLeast(1);
    d.Field("CurrentExp", &LevelData::CurrentExp);
    d.Field("NextLevelExp", &LevelData::NextLevelExp).AtLeast(1);
}

void LevelData::AddExp(int exp) {
    CurrentExp = AddClamped(CurrentExp, exp);
    if (ProgressEvents::OnExpCollected) ProgressEvents::OnExpCollected(exp);
    // A threshold below 1 (only an edited or damaged save has one) would level up without end.
    if (NextLevelExp < 1) NextLevelExp = 1;
    if (CurrentExp < NextLevelExp) return;
    int overflow = CurrentExp - NextLevelExp;
    Level = AddClamped(Level, 1);
    CurrentExp = 0;
    float next = float(NextLevelExp) * 0.155f + float(NextLevelExp) + 33.0f;
    // Past level 108 the threshold no longer fits an int; it stays at the largest one.
    NextLevelExp = next >= 2147483520.0f ? std::numeric_limits<int>::max() : static_cast<int>(next);
    AddExp(overflow);
}

}  // namespace game
