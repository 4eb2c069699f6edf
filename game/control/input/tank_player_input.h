#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/control/input/abstract_view_player_input.h"

namespace game {

/// A tank driven by the two on-screen sticks of its player's view: the move stick steers and
/// drives (the drive is the square of the deflection), the shoot stick turns the turret while
/// held and fires when let go, with the aim marker shown while aiming.
class TankPlayerInput : public AbstractViewPlayerInput<TankBody> {
public:
    /// The reload time in seconds, read at start-up: the length of the reload animation.
    float ReloadSpeed = 0.0f;

    /// Each physics step while the view is present: the move stick, then the shoot stick.
    void FixedUpdate() override;
    /// The shoot stick went down: the aim marker shows.
    void OnJoystickPress();
    /// The shoot stick was let go: fire (if reloaded), restart the reload fill, hide the marker.
    void OnJoystickRelease();
    /// Fires at once (a fire button on a view template).
    void ButtonShoot();

    const char* TypeName() const override { return "TankPlayerInput"; }
    static void Describe(engine::TypeDescriptor<TankPlayerInput>& d);

protected:
    void StartUp() override;
    void DestroyStep() override;
    /// The deflections the driver reads: the view's sticks (a game controller reads its own).
    virtual engine::Vector2 MoveStick() const;
    virtual engine::Vector2 AimStick() const;
    /// Squared deflections at or below this neither drive nor steer.
    virtual float MoveDeadZone() const;
    void JoystickControl();
    void JoystickShoot();

private:
    int pressToken = 0;
    int releaseToken = 0;
};

}  // namespace game
