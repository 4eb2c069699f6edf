/*
 * Lists the saved progress fields for reflection; a field added to either struct stays unknown to
 * it until it gets a line here.
 */
#include "game/persistence/achievement_saveable.h"

#include "engine/reflect/reflect.h"

namespace game {

void AchievementSaveable::Describe(engine::TypeDescriptor<AchievementSaveable>& d) {
    d.Field("ID", &AchievementSaveable::ID);
    d.Field("CurrentProgress", &AchievementSaveable::CurrentProgress);
    d.Field("IsCompleted", &AchievementSaveable::IsCompleted);
}

void AchievementContainer::Describe(engine::TypeDescriptor<AchievementContainer>& d) {
    d.Field("data", &AchievementContainer::data);
}

}  // namespace game
