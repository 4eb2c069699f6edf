/*
 * Connects a ship player's on-screen controls to the calls of PlayerView. Awake makes the two bars
 * fillable, after which HealthbarSet and ReloadAnim drive them; the drawing itself is left to
 * helpers this class does not define.
 */
#include "game/battle/ship_player_view.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"

namespace game {

void ShipPlayerView::Describe(engine::TypeDescriptor<ShipPlayerView>& d) {
    d.Base<PlayerView>();
    d.Field("joystick", &ShipPlayerView::joystick);
    d.Field("shootJoystick", &ShipPlayerView::shootJoystick);
    d.Field("Healthbar", &ShipPlayerView::Healthbar);
    d.Field("ShootFillImg", &ShipPlayerView::ShootFillImg);
    d.Field("PowersBar", &ShipPlayerView::PowersBar);
}
REGISTER_COMPONENT(ShipPlayerView);

void ShipPlayerView::Awake() {
    MakeFillBar(Healthbar.Get());
    MakeFillBar(ShootFillImg.Get());
}

void ShipPlayerView::HealthbarSet(float maxVal, float curVal) {
    // A maximum of 0 leaves the bar as it was instead of dividing by zero; 30 of 120 fills it to
    // 0.25.
    if (maxVal != 0.0f) SetFill(Healthbar.Get(), curVal / maxVal);
}

void ShipPlayerView::ReloadAnim(float duration) {
    // The previous tween's handle goes in and the new one replaces it, so reloadTween follows the
    // latest reload.
    reloadTween = FillToFull(ShootFillImg.Get(), duration, reloadTween);
}

void ShipPlayerView::UsePowerUp(PowerType t, float duration) { AddPowerUp(PowersBar.Get(), t, duration); }

// The health and power-up bars stay as they are; controls that are not bound are skipped.
void ShipPlayerView::ToPcMode() {
    if (engine::Joystick* j = joystick.Get()) SetShown(j->gameObject(), false);
    if (engine::Joystick* j = shootJoystick.Get()) SetShown(j->gameObject(), false);
    if (engine::Image* fill = ShootFillImg.Get()) SetShown(fill->gameObject(), false);
}

}  // namespace game
