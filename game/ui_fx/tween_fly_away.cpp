#include "game/ui_fx/tween_fly_away.h"

#include "engine/reflect/component_registry.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {

void TweenFlyAway::Describe(engine::TypeDescriptor<TweenFlyAway>& d) { d.Field("time", &TweenFlyAway::time); }
REGISTER_COMPONENT(TweenFlyAway);

void TweenFlyAway::Start() {
    rt = gameObject()->GetComponent<engine::RectTransform>();
    if (engine::RectTransform* r = rt.Get())
        r->SetPosition({-float(engine::Screen::width), float(engine::Screen::height) / 2.0f});
}

void TweenFlyAway::Animate() { StartCoroutine(Fly()); }

engine::Routine TweenFlyAway::Fly() {
    if (!rt) rt = gameObject()->GetComponent<engine::RectTransform>();
    if (engine::RectTransform* r = rt.Get())
        engine::Tweens::MoveX(r, float(engine::Screen::width) / 2.0f, time / 4.0f);
    co_await engine::WaitForSeconds(0.7f * time);
    if (engine::RectTransform* r = rt.Get())
        engine::Tweens::MoveX(r, float(engine::Screen::width), time / 4.0f);
    co_await engine::WaitForNextFrame{};
}

}  // namespace game
