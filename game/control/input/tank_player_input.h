#pragma once

#include "engine/core/object.h"
#include "game/control/input/abstract_stick_player_input.h"

namespace game {

/// A tank driven by the two on-screen sticks of its player's view: the move stick steers and
/// drives (the drive is the square of the deflection), the shoot stick turns the turret while
/// held and fires when let go, with the aim marker shown while aiming.
class TankPlayerInput : public AbstractStickPlayerInput<TankBody> {
public:
    /// Fires at once (a fire button on a view template).
    void ButtonShoot();

    const char* TypeName() const override { return "TankPlayerInput"; }
    static void Describe(engine::TypeDescriptor<TankPlayerInput>& d);

protected:
    void StartUp() override;
    void JoystickControl() override;
    void JoystickShoot() override;
};

}  // namespace game
