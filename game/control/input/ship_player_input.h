#pragma once

#include "engine/core/object.h"
#include "game/control/input/abstract_stick_player_input.h"

namespace game {

/// A ship driven by the two on-screen sticks of its player's view: the move stick steers the bow
/// and pushes (the force is the square of the deflection), the shoot stick turns the cannons
/// while held and fires the broadside when let go, with the aim marker shown while aiming.
class ShipPlayerInput : public AbstractStickPlayerInput<ShipBody> {
public:
    const char* TypeName() const override { return "ShipPlayerInput"; }
    static void Describe(engine::TypeDescriptor<ShipPlayerInput>& d);

protected:
    void StartUp() override;
    void JoystickControl() override;
    void JoystickShoot() override;
};

}  // namespace game
