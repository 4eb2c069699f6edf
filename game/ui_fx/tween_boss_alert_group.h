#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class TweenFlyAway;
class TweenMove;

/// The boss-arrival alert: two ribbons slide in, the boss panel flies through, and the whole
/// group fades in for a second and out again. The campaign calls it when it places the boss.
class TweenBossAlertGroup : public engine::Component {
public:
    /// The first one created.
    static TweenBossAlertGroup* Instance;

    engine::Ref<TweenMove> TopRibbon;
    engine::Ref<TweenMove> BottomRibbon;
    engine::Ref<TweenFlyAway> BossPanel;
    /// The group; the one on the same object when not set.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::TweenHandle fadeTween;

    virtual void Animate();
    /// As TweenFade::Dissolve, on the group's alpha.
    void Fade(float endValue, float duration, std::function<void()> completion);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "TweenBossAlertGroup"; }
    static void Describe(engine::TypeDescriptor<TweenBossAlertGroup>& d);

private:
    engine::CanvasGroup* Group();
    engine::Routine FadeRoutine();
};

}  // namespace game
