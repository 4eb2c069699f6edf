/*
 * Shows a panel at full alpha on enabling, waits, fades it and then switches its object off.
 * OnEnable starts the coroutine, which hands Dissolve the closing steps as a completion; Dissolve
 * can also be called directly with other values. With the default times the panel is off about 2 s
 * after being enabled: 1 s of delay and 1 s of fade.
 */
#include "game/ui_fx/tween_fade.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace game {

void TweenFade::Describe(engine::TypeDescriptor<TweenFade>& d) {
    d.Field("canvasGroup", &TweenFade::canvasGroup);
    d.Field("endValue", &TweenFade::endValue);
    d.Field("duration", &TweenFade::duration);
    d.Field("startDelay", &TweenFade::startDelay);
}
REGISTER_COMPONENT(TweenFade);

engine::CanvasGroup* TweenFade::Group() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    return canvasGroup.Get();
}

void TweenFade::OnEnable() {
    if (engine::CanvasGroup* g = Group()) g->alpha = 1.0f;
    StartCoroutine(DelayedDissolve());
}

engine::Routine TweenFade::DelayedDissolve() {
    co_await engine::WaitForSeconds(startDelay);
    engine::Ref<TweenFade> self(this);
    // The completion runs after this coroutine has finished, so it goes through a Ref and does
    // nothing if the component has been destroyed.
    Dissolve(endValue, duration, [self] {
        TweenFade* fade = self.Get();
        if (!fade) return;
        if (engine::CanvasGroup* g = fade->Group()) {
            g->interactable = false;
            g->blocksRaycasts = false;
        }
        fade->gameObject()->SetActive(false);
    });
}

void TweenFade::Dissolve(float end, float seconds, std::function<void()> completion) {
    fadeTween.Kill();
    engine::CanvasGroup* g = Group();
    // Without a group there is no tween to complete, so completion is not called.
    if (!g) return;
    fadeTween = engine::Tweens::Fade(g, end, seconds);
    if (completion) fadeTween.OnComplete(std::move(completion));
}

}  // namespace game
