#include "game/ui_fx/tween_boss_alert_group.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/runtime/battle_hooks.h"
#include "game/ui_fx/tween_fly_away.h"
#include "game/ui_fx/tween_move.h"

namespace game {

TweenBossAlertGroup* TweenBossAlertGroup::Instance = nullptr;

void TweenBossAlertGroup::Describe(engine::TypeDescriptor<TweenBossAlertGroup>& d) {
    d.Field("TopRibbon", &TweenBossAlertGroup::TopRibbon);
    d.Field("BottomRibbon", &TweenBossAlertGroup::BottomRibbon);
    d.Field("BossPanel", &TweenBossAlertGroup::BossPanel);
    d.Field("canvasGroup", &TweenBossAlertGroup::canvasGroup);
}
REGISTER_COMPONENT(TweenBossAlertGroup);

engine::CanvasGroup* TweenBossAlertGroup::Group() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    return canvasGroup.Get();
}

void TweenBossAlertGroup::Awake() {
    if (Instance) return;
    Instance = this;
    // The hook captures nothing and looks up Instance when called, so it holds no pointer to a
    // particular object.
    BattleHooks::AnimateBossAlert = [] {
        if (Instance) Instance->Animate();
    };
}

void TweenBossAlertGroup::OnDestroy() {
    // An instance that did not install the hook must leave it alone, or it would cut off the one
    // in use.
    if (Instance != this) return;
    Instance = nullptr;
    BattleHooks::AnimateBossAlert = nullptr;
}

// Hides the group until the first alert.
void TweenBossAlertGroup::Start() {
    if (engine::CanvasGroup* g = Group()) g->alpha = 0.0f;
}

void TweenBossAlertGroup::Animate() {
    if (TweenMove* top = TopRibbon.Get()) top->Animate();
    if (TweenMove* bottom = BottomRibbon.Get()) bottom->Animate();
    if (TweenFlyAway* panel = BossPanel.Get()) panel->Animate();
    StartCoroutine(FadeRoutine());
}

// Fades in from 0 to 0.5 s, stays full until 1 s, and is gone at 1.5 s, since the wait counts from
// the start of the fade-in. Raycasts are blocked from the end of the fade-in to the end of the
// fade-out.
engine::Routine TweenBossAlertGroup::FadeRoutine() {
    engine::Ref<TweenBossAlertGroup> self(this);
    Fade(1.0f, 0.5f, [self] {
        if (TweenBossAlertGroup* a = self.Get())
            if (engine::CanvasGroup* g = a->Group()) g->blocksRaycasts = true;
    });
    co_await engine::WaitForSeconds(1.0f);
    Fade(0.0f, 0.5f, [self] {
        if (TweenBossAlertGroup* a = self.Get())
            if (engine::CanvasGroup* g = a->Group()) g->blocksRaycasts = false;
    });
}

// The old tween is killed first so that two fades don't drive the same alpha. Without a group it
// returns early, and completion is not called.
void TweenBossAlertGroup::Fade(float endValue, float duration, std::function<void()> completion) {
    fadeTween.Kill();
    engine::CanvasGroup* g = Group();
    if (!g) return;
    fadeTween = engine::Tweens::Fade(g, endValue, duration);
    if (completion) fadeTween.OnComplete(std::move(completion));
}

}  // namespace game
