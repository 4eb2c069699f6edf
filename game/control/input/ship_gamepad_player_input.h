#pragma once

#include "game/control/input/ship_player_input.h"

namespace game {

/// A ship driven from a game controller: the left stick acts as the move stick, the right stick
/// as the shoot stick, and the right shoulder, the right trigger or A as its touch: pressed, the
/// aim marker shows; released, the broadside fires. The view switches to its desktop form.
class ShipGamepadPlayerInput : public ShipPlayerInput {
public:
    /// The controller's number.
    int pad = 0;
    /// Stick deflections at or below this length read as rest.
    float stickDeadZone = 0.15f;

    void FixedUpdate() override;

    const char* TypeName() const override { return "ShipGamepadPlayerInput"; }
    static void Describe(engine::TypeDescriptor<ShipGamepadPlayerInput>& d);

protected:
    void StartUp() override;
    engine::Vector2 MoveStick() const override;
    engine::Vector2 AimStick() const override;
    float MoveDeadZone() const override { return 0.1f; }

private:
    engine::Vector2 Stick(int x, int y) const;
    bool TriggerHeld() const;
    bool held = false;
};

}  // namespace game
