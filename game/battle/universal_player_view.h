#pragma once

#include "game/battle/player_view.h"

namespace engine {
class Image;
class Joystick;
}  // namespace engine

namespace game {

/// The view of every unit kind: a move stick and a shoot stick, the health bar, the reload fill
/// and the power-up bar.
class UniversalPlayerView : public PlayerView {
public:
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Joystick> shootJoystick;
    engine::Ref<engine::Image> Healthbar;
    engine::Ref<engine::Image> ShootFillImg;
    engine::Ref<engine::GameObject> PowersBar;
    /// Desktop form: true hides only the two sticks and keeps the bars; false (the default) hides
    /// the whole view canvas.
    bool pcModeKeepsBars = false;

    void HealthbarSet(float maxVal, float curVal) override;
    /// Restarts the fill from 0 when it is full; does nothing while a reload is still filling.
    void ReloadAnim(float duration) override;
    void UsePowerUp(PowerType t, float duration) override;
    void ToPcMode() override;

    /// The bars are fill images whatever the template says (a template cannot name an image's
    /// kind: "type" names the component).
    void Awake() override;
    const char* TypeName() const override { return "UniversalPlayerView"; }
    static void Describe(engine::TypeDescriptor<UniversalPlayerView>& d);

private:
    engine::TweenHandle reloadTween;
};

}  // namespace game
