/*
 * Asks the achievement synchronizer to write all progress; with saveOnCall off, or no holder or
 * synchronizer, the call quietly does nothing.
 */
#include "game/persistence/achievement_event.h"

#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game::Varnok::AchievementSystem {

void EventParent::SaveProgress() {
    if (!saveOnCall) return;
    if (SynchronizersBase* holder = SynchronizersBase::Instance)
        if (holder->achievementSynchronizer) holder->achievementSynchronizer->SaveProgress();
}

}  // namespace game::Varnok::AchievementSystem
