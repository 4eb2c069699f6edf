#pragma once

#include "game/battle/player_view.h"

namespace engine {
class Image;
class Joystick;
}  // namespace engine

namespace game {

class ButtonTrigger;

/// A tank view with a move stick and a hold-to-fire button instead of a shoot stick.
class TankPlayerView : public PlayerView {
public:
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<ButtonTrigger> buttonShoot;
    engine::Ref<engine::Image> Healthbar;
    engine::Ref<engine::Image> ShootFillImg;
    engine::Ref<engine::GameObject> PowersBar;

    void HealthbarSet(float maxVal, float curVal) override;
    /// Fills from the current value to 1 over duration.
    void ReloadAnim(float duration) override;
    void UsePowerUp(PowerType t, float duration) override;
    /// Hides the move stick and the reload fill.
    void ToPcMode() override;

    /// The bars are fill images whatever the template says (a template cannot name an image's
    /// kind: "type" names the component).
    void Awake() override;
    const char* TypeName() const override { return "TankPlayerView"; }
    static void Describe(engine::TypeDescriptor<TankPlayerView>& d);

private:
    engine::TweenHandle reloadTween;
};

}  // namespace game
