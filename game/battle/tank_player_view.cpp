/*
 * Drives a tank player's on-screen controls and bars, leaving fills, tweens and power-up entries
 * to helpers. Awake prepares both images as fill bars, which the health and reload updates then
 * rely on.
 */
#include "game/battle/tank_player_view.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "game/battle/button_trigger.h"

namespace game {

void TankPlayerView::Describe(engine::TypeDescriptor<TankPlayerView>& d) {
    d.Base<PlayerView>();
    d.Field("joystick", &TankPlayerView::joystick);
    d.Field("buttonShoot", &TankPlayerView::buttonShoot);
    d.Field("Healthbar", &TankPlayerView::Healthbar);
    d.Field("ShootFillImg", &TankPlayerView::ShootFillImg);
    d.Field("PowersBar", &TankPlayerView::PowersBar);
}
REGISTER_COMPONENT(TankPlayerView);

void TankPlayerView::Awake() {
    MakeFillBar(Healthbar.Get());
    MakeFillBar(ShootFillImg.Get());
}

void TankPlayerView::HealthbarSet(float maxVal, float curVal) {
    // A maximum of 0 leaves the bar as it was instead of dividing by zero; 25 of 100 fills it to
    // 0.25.
    if (maxVal != 0.0f) SetFill(Healthbar.Get(), curVal / maxVal);
}

void TankPlayerView::ReloadAnim(float duration) {
    // The previous handle is passed in and replaced by the new one, so each reload hands the
    // helper the tween that came before it.
    reloadTween = FillToFull(ShootFillImg.Get(), duration, reloadTween);
}

void TankPlayerView::UsePowerUp(PowerType t, float duration) { AddPowerUp(PowersBar.Get(), t, duration); }

void TankPlayerView::ToPcMode() {
    if (engine::Joystick* j = joystick.Get()) SetShown(j->gameObject(), false);
    if (engine::Image* fill = ShootFillImg.Get()) SetShown(fill->gameObject(), false);
}

}  // namespace game
