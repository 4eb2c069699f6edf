/*
 * Connects a ship body's events to its player's display: stat changes go through the driver's
 * UpdateUI, while damage and power-ups go straight to the view.
 */
#include "game/control/input/ship_view_feed.h"

#include "engine/scene/game_object.h"
#include "game/battle/universal_player_view.h"
#include "game/control/input/player_input_core.h"
#include "game/units/ship_body.h"

namespace game {

void FeedViewFromShip(PlayerInputCore* driver, ShipBody* body, engine::Ref<UniversalPlayerView> view) {
    if (!body || !driver) return;
    engine::Ref<PlayerInputCore> self(driver);
    // The driver may go before the body does, so it is looked up again at each event.
    body->OnUIStatsChanged.AddListener([self] {
        if (PlayerInputCore* d = self.Get()) d->UpdateUI();
    });
    body->OnDamageReceived.AddListener([view](float damage) {
        if (UniversalPlayerView* v = view.Get()) v->TweenDamage(damage);
    });
    body->OnPowerPickedUp.AddListener([view](PowerType t, float duration) {
        if (UniversalPlayerView* v = view.Get()) v->UsePowerUp(t, duration);
    });
}

}  // namespace game
