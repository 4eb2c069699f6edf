/*
 * Keeps a badge in step with the achievement data: it counts the entries whose aim is reached but
 * which are not marked completed, writes the number and shows or hides the badge object. Start
 * subscribes to the synchronizer's OnDataChanged and draws once; later changes redraw through
 * Refresh, and OnDestroy ends the subscription by its token. Without a synchronizer the count is 0
 * and the badge is hidden.
 */
#include "game/menus/screens/achievements_button.h"

#include <string>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/persistence/achievement.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void AchievementsButton::Describe(engine::TypeDescriptor<AchievementsButton>& d) {
    d.Field("Notification", &AchievementsButton::Notification);
    d.Field("Count", &AchievementsButton::Count);
}
REGISTER_COMPONENT(AchievementsButton);

namespace {
AchievementSynchronizer* Achievements() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->achievementSynchronizer : nullptr;
}
}  // namespace

int AchievementsButton::CountUntakenPrizes() {
    AchievementSynchronizer* sync = Achievements();
    if (!sync) return 0;
    int count = 0;
    for (const auto& a : sync->GetAchievementResources())
        if (a && a->IsAimReached() && !a->saveable.IsCompleted) ++count;
    return count;
}

void AchievementsButton::Start() {
    if (AchievementSynchronizer* sync = Achievements()) {
        // The listener captures a Ref and checks it on each call, so a change reported after the
        // button is gone does nothing.
        engine::Ref<AchievementsButton> self(this);
        token = sync->OnDataChanged.AddListener([self] {
            if (AchievementsButton* b = self.Get()) b->Refresh();
        });
    }
    Refresh();
}

void AchievementsButton::OnDestroy() {
    // A zero token means there is no subscription to end. The synchronizer is looked up again,
    // since its holder may already be gone at teardown.
    if (AchievementSynchronizer* sync = token ? Achievements() : nullptr)
        sync->OnDataChanged.RemoveListener(token);
    token = 0;
}

void AchievementsButton::Refresh() {
    const int count = CountUntakenPrizes();
    if (engine::GameObject* n = Notification.Get()) n->SetActive(count > 0);
    if (engine::Text* t = Count.Get()) t->text = std::to_string(count);
}

}  // namespace game
