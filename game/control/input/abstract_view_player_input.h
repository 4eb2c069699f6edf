#pragma once

#include <memory>

#include "engine/core/object.h"
#include "game/control/input/player_input_core.h"
#include "game/units/feedback/trajectory.h"

namespace game {

class ShipBody;
class SoldierBody;
class TankBody;
class UniversalPlayerView;

/// What every human driver of one unit kind (BodyT: TankBody, ShipBody or SoldierBody) holds on
/// top of the core: its body, its player's view and the aim marker on that view.
template <class BodyT>
class AbstractViewPlayerInput : public PlayerInputCore {
public:
    engine::Ref<UniversalPlayerView> view;
    engine::Ref<BodyT> Body;
    std::unique_ptr<Trajectory> trajectory;

    UnitBody* GetUnitBody() const override;
    void SetUnitBody(UnitBody* body) override;
    PlayerView* playerView() const override;
    void playerView(PlayerView* v) override;
    void UpdateUI() override;

protected:
    /// Subscribes the view to the body's health, damage and power-up events and makes the aim
    /// marker; false when there is no view (the unit is being removed).
    bool HookView();
    /// Only the events: they live on the body, end with it and reach the view while this driver
    /// lives.
    void FeedView();
    /// The aim marker on the view's predicting dot.
    void MakeTrajectory();
};

extern template class AbstractViewPlayerInput<TankBody>;
extern template class AbstractViewPlayerInput<ShipBody>;
extern template class AbstractViewPlayerInput<SoldierBody>;

}  // namespace game
