#pragma once

#include "game/battle/player_view.h"

namespace engine {
class Image;
class Joystick;
}  // namespace engine

namespace game {

/// A ship view: the two sticks, the health bar, the reload fill and the power-up bar.
class ShipPlayerView : public PlayerView {
public:
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Joystick> shootJoystick;
    engine::Ref<engine::Image> Healthbar;
    engine::Ref<engine::Image> ShootFillImg;
    engine::Ref<engine::GameObject> PowersBar;

    void HealthbarSet(float maxVal, float curVal) override;
    /// Fills from the current value to 1 over duration.
    void ReloadAnim(float duration) override;
    void UsePowerUp(PowerType t, float duration) override;
    /// Hides both sticks and the reload fill.
    void ToPcMode() override;

    /// The bars are fill images whatever the template says (a template cannot name an image's
    /// kind: "type" names the component).
    void Awake() override;
    const char* TypeName() const override { return "ShipPlayerView"; }
    static void Describe(engine::TypeDescriptor<ShipPlayerView>& d);

private:
    engine::TweenHandle reloadTween;
};

}  // namespace game
