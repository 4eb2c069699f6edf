/*
 * Shows a player's health, reload progress and power-ups, and hides the touch controls for desktop
 * play. Awake turns the two images into fill bars, which HealthbarSet and ReloadAnim then drive by
 * their fill amount. Each widget is looked up when used, so the view works with some of them
 * absent.
 */
#include "game/battle/universal_player_view.h"

#include <cmath>

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"

namespace game {

void UniversalPlayerView::Describe(engine::TypeDescriptor<UniversalPlayerView>& d) {
    d.Base<PlayerView>();
    d.Field("joystick", &UniversalPlayerView::joystick);
    d.Field("shootJoystick", &UniversalPlayerView::shootJoystick);
    d.Field("Healthbar", &UniversalPlayerView::Healthbar);
    d.Field("ShootFillImg", &UniversalPlayerView::ShootFillImg);
    d.Field("PowersBar", &UniversalPlayerView::PowersBar);
    d.Field("pcModeKeepsBars", &UniversalPlayerView::pcModeKeepsBars);
}
REGISTER_COMPONENT(UniversalPlayerView);

void UniversalPlayerView::Awake() {
    MakeFillBar(Healthbar.Get());
    MakeFillBar(ShootFillImg.Get());
}

void UniversalPlayerView::HealthbarSet(float maxVal, float curVal) {
    // A maximum of 0 leaves the bar as it was and avoids dividing by zero; 30 of 120 fills it to
    // 0.25.
    if (maxVal != 0.0f) SetFill(Healthbar.Get(), curVal / maxVal);
}

void UniversalPlayerView::ReloadAnim(float duration) {
    engine::Image* fill = ShootFillImg.Get();
    if (!fill) return;
    // The same closeness test as a float comparison with tolerance: a fill still running is left alone.
    if (std::fabs(fill->fillAmount - 1.0f) > 1e-6f) return;
    // Emptying the bar also blocks repeat calls: until the fill is back at 1, the test above
    // returns early, for example at 0.4.
    fill->fillAmount = 0.0f;
    // The previous handle is passed in and then replaced by the new one.
    reloadTween = FillToFull(fill, duration, reloadTween);
}

void UniversalPlayerView::UsePowerUp(PowerType t, float duration) {
    AddPowerUp(PowersBar.Get(), t, duration);
}

void UniversalPlayerView::ToPcMode() {
    if (pcModeKeepsBars) {
        if (engine::Joystick* j = joystick.Get()) SetShown(j->gameObject(), false);
        if (engine::Joystick* j = shootJoystick.Get()) SetShown(j->gameObject(), false);
        return;
    }
    // Hiding the canvas object takes the bars away together with the sticks.
    if (engine::Canvas* c = canvas.Get()) SetShown(c->gameObject(), false);
}

}  // namespace game
