/*
 * Tweens an interface element to a place worked out from the screen size at the moment Animate is
 * called, with a separate tween for each axis.
 */
#include "game/ui_fx/tween_move.h"

#include "engine/reflect/component_registry.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {

void TweenMove::Describe(engine::TypeDescriptor<TweenMove>& d) {
    d.Field("x", &TweenMove::x);
    d.Field("y", &TweenMove::y);
    d.Field("time", &TweenMove::time);
}
REGISTER_COMPONENT(TweenMove);

void TweenMove::Start() { rt = gameObject()->GetComponent<engine::RectTransform>(); }

void TweenMove::Animate() {
    // Covers a call to Animate that comes before Start.
    if (!rt) rt = gameObject()->GetComponent<engine::RectTransform>();
    engine::RectTransform* r = rt.Get();
    if (!r) return;
    // Zero leaves the axis untouched instead of moving to the centre or top. On a 1920 by 1080
    // screen, x = 100 goes to 860 and y = -50 to 1030.
    if (x != 0.0f) engine::Tweens::MoveX(r, float(engine::Screen::width) / 2.0f - x, time);
    if (y != 0.0f) engine::Tweens::MoveY(r, float(engine::Screen::height) + y, time);
}

}  // namespace game
