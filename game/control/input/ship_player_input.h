#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/control/input/abstract_view_player_input.h"

namespace game {

/// A ship driven by the two on-screen sticks of its player's view: the move stick steers the bow
/// and pushes (the force is the square of the deflection), the shoot stick turns the cannons
/// while held and fires the broadside when let go, with the aim marker shown while aiming.
class ShipPlayerInput : public AbstractViewPlayerInput<ShipBody> {
public:
    /// The reload time in seconds, read at start-up: the length of the reload animation.
    float ReloadSpeed = 0.0f;

    /// Each physics step while the view is present: the move stick, then the shoot stick.
    void FixedUpdate() override;
    void OnJoystickPress();
    /// Fires (if reloaded), restarts the reload fill, hides the aim marker.
    void OnJoystickRelease();

    const char* TypeName() const override { return "ShipPlayerInput"; }
    static void Describe(engine::TypeDescriptor<ShipPlayerInput>& d);

protected:
    void StartUp() override;
    void DestroyStep() override;
    /// The deflections the driver reads: the view's sticks (a game controller reads its own).
    virtual engine::Vector2 MoveStick() const;
    virtual engine::Vector2 AimStick() const;
    /// Squared deflections at or below this neither push nor steer.
    virtual float MoveDeadZone() const;
    void JoystickControl();
    void JoystickShoot();

private:
    int pressToken = 0;
    int releaseToken = 0;
};

}  // namespace game
