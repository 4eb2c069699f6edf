#pragma once

#include "game/control/input/tank_player_input.h"

namespace game {

/// A tank driven from a game controller: the left stick acts as the move stick, the right stick
/// as the shoot stick, and the right shoulder, the right trigger or A as its touch: pressed, the
/// aim marker shows; released, the tank fires. The view switches to its desktop form.
class TankGamepadPlayerInput : public TankPlayerInput {
public:
    /// The controller's number.
    int pad = 0;
    /// Stick deflections at or below this length read as rest.
    float stickDeadZone = 0.15f;

    void FixedUpdate() override;

    const char* TypeName() const override { return "TankGamepadPlayerInput"; }
    static void Describe(engine::TypeDescriptor<TankGamepadPlayerInput>& d);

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
