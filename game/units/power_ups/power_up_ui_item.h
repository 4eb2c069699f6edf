#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/units/power_type.h"

namespace engine {
class Image;
}

namespace game {

class PowerUpUIHolder;

/// One icon of the power-up bar: its fader image fills from empty to full over the effect's
/// duration, and then the bar hides it.
class PowerUpUIItem : public engine::Component {
public:
    /// The power-up this icon stands for (authored).
    PowerType type = PowerType::FullHP;
    /// The image whose fill shows the countdown.
    engine::Ref<engine::Image> fader;
    engine::Ref<PowerUpUIHolder> parent;
    /// The running fill.
    engine::TweenHandle fadeTween;
    /// Seconds of the current countdown.
    float duration = 0.0f;

    void SetParent(PowerUpUIHolder* holder);
    /// Restarts the fill from empty over duration seconds.
    void StartCountdown(float duration);
    /// Stops the running fill (without completing it), empties the fader and fills it to full
    /// over `duration`, then calls onEnd.
    void Animate(std::function<void()> onEnd);
    /// The fill is full: the bar hides this icon.
    void OnAnimEnd();

    void OnDestroy() override;
    const char* TypeName() const override { return "PowerUpUIItem"; }
    static void Describe(engine::TypeDescriptor<PowerUpUIItem>& d);
};

}  // namespace game
