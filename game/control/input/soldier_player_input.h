#pragma once

#include "engine/core/object.h"
#include "game/control/input/abstract_stick_player_input.h"

namespace game {

/// A soldier driven by the two on-screen sticks of its player's view: the move stick walks in
/// its direction at a speed growing with the deflection (the soldier does not turn to walk), the
/// shoot stick turns the soldier while held and fires when let go. The view's camera comes in
/// close, to a size of 4.
class SoldierPlayerInput : public AbstractStickPlayerInput<SoldierBody> {
public:
    /// The camera size of a soldier's view.
    static constexpr float CameraSize = 4.0f;

    /// Fires at once (a fire button on a view template).
    void ButtonShoot();

    const char* TypeName() const override { return "SoldierPlayerInput"; }
    static void Describe(engine::TypeDescriptor<SoldierPlayerInput>& d);

protected:
    void StartUp() override;
    void JoystickControl() override;
    void JoystickShoot() override;
};

}  // namespace game
