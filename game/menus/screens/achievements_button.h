#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The main menu's achievements button: a badge with the number of reached, unclaimed
/// achievements, hidden when there is none.
class AchievementsButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> Notification;
    engine::Ref<engine::Text> Count;

    /// Achievements reached and not yet claimed.
    static int CountUntakenPrizes();
    void Refresh();

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "AchievementsButton"; }
    static void Describe(engine::TypeDescriptor<AchievementsButton>& d);

private:
    int token = 0;
};

}  // namespace game
