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

/// Dissolves a panel after a delay: when enabled the group is fully shown, then after startDelay
/// seconds of game time it fades to endValue over duration, stops taking input and switches the
/// panel off.
class TweenFade : public engine::Component {
public:
    /// The faded group; the one on the same object when not set.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::TweenHandle fadeTween;
    float endValue = 0.0f;
    /// Seconds.
    float duration = 1.0f;
    float startDelay = 1.0f;

    /// Kills the running fade (without its completion), fades the group's alpha to endValue over
    /// duration, then calls completion.
    void Dissolve(float endValue, float duration, std::function<void()> completion);

    void OnEnable() override;
    const char* TypeName() const override { return "TweenFade"; }
    static void Describe(engine::TypeDescriptor<TweenFade>& d);

private:
    engine::CanvasGroup* Group();
    engine::Routine DelayedDissolve();
};

}  // namespace game
