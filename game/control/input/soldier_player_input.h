#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/control/input/abstract_view_player_input.h"

namespace game {

/// A soldier driven by the two on-screen sticks of its player's view: the move stick walks in
/// its direction at a speed growing with the deflection (the soldier does not turn to walk), the
/// shoot stick turns the soldier while held and fires when let go. The view's camera comes in
/// close, to a size of 4.
class SoldierPlayerInput : public AbstractViewPlayerInput<SoldierBody> {
public:
    /// The reload time in seconds, read at start-up: the length of the reload animation.
    float ReloadSpeed = 0.0f;

    /// The camera size of a soldier's view.
    static constexpr float CameraSize = 4.0f;

    /// Each physics step while the view is present: the move stick, then the shoot stick.
    void FixedUpdate() override;
    /// The shoot stick went down: the aim marker shows.
    void OnJoystickPress();
    /// The shoot stick was let go: fire (if reloaded), restart the reload fill, hide the marker.
    void OnJoystickRelease();
    /// Fires at once (a fire button on a view template).
    void ButtonShoot();

    const char* TypeName() const override { return "SoldierPlayerInput"; }
    static void Describe(engine::TypeDescriptor<SoldierPlayerInput>& d);

protected:
    void StartUp() override;
    void DestroyStep() override;
    /// The deflections the driver reads: the view's sticks (a game controller reads its own).
    virtual engine::Vector2 MoveStick() const;
    virtual engine::Vector2 AimStick() const;
    /// Squared deflections at or below this do not walk.
    virtual float MoveDeadZone() const;
    void JoystickControl();
    void JoystickShoot();

private:
    int pressToken = 0;
    int releaseToken = 0;
};

}  // namespace game
