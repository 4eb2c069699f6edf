#pragma once

#include "engine/core/math.h"
#include "game/control/input/abstract_view_player_input.h"

namespace game {

/// A unit (BodyT) driven by the two on-screen sticks of its player's view: the move stick moves
/// it in the kind's own way, the shoot stick aims while held and fires when let go, with the aim
/// marker shown while aiming.
template <class BodyT>
class AbstractStickPlayerInput : public AbstractViewPlayerInput<BodyT> {
public:
    /// The reload time in seconds, read at start-up: the length of the reload animation.
    float ReloadSpeed = 0.0f;

    /// Each physics step while the view is present: the move stick, then the shoot stick.
    void FixedUpdate() override;
    /// The shoot stick went down: the aim marker shows.
    void OnJoystickPress();
    /// The shoot stick was let go: fire (if reloaded), restart the reload fill, hide the marker.
    void OnJoystickRelease();

protected:
    /// After the view is hooked: the shoot stick's press and release, the reload time and the
    /// move stick's dead zone.
    void HookSticks();
    void DestroyStep() override;
    /// The deflections the driver reads: the view's sticks (a game controller reads its own).
    virtual engine::Vector2 MoveStick() const;
    virtual engine::Vector2 AimStick() const;
    /// Squared deflections at or below this do not move the unit.
    virtual float MoveDeadZone() const;
    /// Turns the unit towards the move stick and pushes it by the squared deflection; inside the
    /// dead zone it stops turning. The steering of tanks and ships.
    void SteerByMoveStick();
    /// The kind's own answer to the move stick and to the shoot stick.
    virtual void JoystickControl() = 0;
    virtual void JoystickShoot() = 0;

private:
    int pressToken = 0;
    int releaseToken = 0;
};

extern template class AbstractStickPlayerInput<TankBody>;
extern template class AbstractStickPlayerInput<ShipBody>;
extern template class AbstractStickPlayerInput<SoldierBody>;

}  // namespace game
