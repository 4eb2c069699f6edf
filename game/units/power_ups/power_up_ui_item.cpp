/*
 * Runs one icon's countdown as a tween on its fader: StartCountdown hands Animate an end callback,
 * and when the fill completes, OnAnimEnd asks the holder to hide the icon.
 */
#include "game/units/power_ups/power_up_ui_item.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/image.h"
#include "game/units/power_ups/power_up_ui_holder.h"
#include "game/units/unit_enum_names.h"

namespace game {

void PowerUpUIItem::SetParent(PowerUpUIHolder* holder) { parent = holder; }

void PowerUpUIItem::StartCountdown(float seconds) {
    duration = seconds;
    // A Ref rather than a bare pointer, so a callback that comes after the icon is gone finds null
    // and does nothing.
    engine::Ref<PowerUpUIItem> self(this);
    Animate([self] {
        if (PowerUpUIItem* item = self.Get()) item->OnAnimEnd();
    });
}

void PowerUpUIItem::Animate(std::function<void()> onEnd) {
    // The old fill must go first: left running, its end would hide the icon partway through the
    // new countdown.
    fadeTween.Kill(false);
    engine::Image* image = fader.Get();
    if (!image) return;
    image->type = engine::Image::Type::Filled;
    image->fillAmount = 0.0f;
    fadeTween = engine::Tweens::FillAmount(image, 1.0f, duration).SetEase(engine::Ease::Linear);
    if (onEnd) fadeTween.OnComplete(std::move(onEnd));
}

void PowerUpUIItem::OnAnimEnd() {
    if (PowerUpUIHolder* holder = parent.Get()) holder->Remove(this);
}

void PowerUpUIItem::OnDestroy() { fadeTween.Kill(false); }

void PowerUpUIItem::Describe(engine::TypeDescriptor<PowerUpUIItem>& d) {
    // "type" names the component itself in authored data.
    d.Field("powerType", &PowerUpUIItem::type);
    d.Field("fader", &PowerUpUIItem::fader);
}

REGISTER_COMPONENT(PowerUpUIItem);

}  // namespace game
