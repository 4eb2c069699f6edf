/*
 * Connects a unit's body to its player's view, so that health, damage and power-up events raised
 * by the body reach the display. HookView is the way in: it checks for a view before it subscribes
 * and makes the aim marker, and when it answers false nothing has been hooked. Both setters narrow
 * a base pointer with dynamic_cast, so an object of another kind is stored as null.
 */
#include "game/control/input/abstract_view_player_input.h"

#include "engine/scene/game_object.h"
#include "game/battle/universal_player_view.h"
#include "game/units/ship_body.h"
#include "game/units/soldier_body.h"
#include "game/units/tank_body.h"

namespace game {

template <class BodyT>
UnitBody* AbstractViewPlayerInput<BodyT>::GetUnitBody() const {
    return Body.Get();
}

template <class BodyT>
void AbstractViewPlayerInput<BodyT>::SetUnitBody(UnitBody* body) {
    Body = dynamic_cast<BodyT*>(body);
}

template <class BodyT>
PlayerView* AbstractViewPlayerInput<BodyT>::playerView() const {
    return view.Get();
}

template <class BodyT>
void AbstractViewPlayerInput<BodyT>::playerView(PlayerView* v) {
    view = dynamic_cast<UniversalPlayerView*>(v);
}

template <class BodyT>
void AbstractViewPlayerInput<BodyT>::UpdateUI() {
    ShowHealth();
}

template <class BodyT>
bool AbstractViewPlayerInput<BodyT>::HookView() {
    if (!IsViewExists()) return false;
    FeedView();
    MakeTrajectory();
    return true;
}

template <class BodyT>
void AbstractViewPlayerInput<BodyT>::FeedView() {
    BodyT* body = Body.Get();
    if (!body) return;
    // Nothing here unsubscribes, so the body may raise these events after the driver is gone; the
    // Ref then yields null and the call is dropped.
    engine::Ref<AbstractViewPlayerInput> self(this);
    body->OnUIStatsChanged.AddListener([self] {
        if (AbstractViewPlayerInput* d = self.Get()) d->UpdateUI();
    });
    body->OnDamageReceived.AddListener([self](float damage) {
        if (AbstractViewPlayerInput* d = self.Get())
            if (UniversalPlayerView* v = d->view.Get()) v->TweenDamage(damage);
    });
    body->OnPowerPickedUp.AddListener([self](PowerType t, float duration) {
        if (AbstractViewPlayerInput* d = self.Get())
            if (UniversalPlayerView* v = d->view.Get()) v->UsePowerUp(t, duration);
    });
}

template <class BodyT>
void AbstractViewPlayerInput<BodyT>::MakeTrajectory() {
    // The view is used without a test, so it must exist: HookView makes sure of that before
    // calling.
    trajectory = std::make_unique<Trajectory>(view->predictingDot.Get(), 5.0f);
}

template class AbstractViewPlayerInput<TankBody>;
template class AbstractViewPlayerInput<ShipBody>;
template class AbstractViewPlayerInput<SoldierBody>;

}  // namespace game
