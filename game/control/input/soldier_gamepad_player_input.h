#pragma once

#include "game/control/input/soldier_player_input.h"

namespace game {

/// A soldier driven from a game controller: the left stick walks like the move stick, the right
/// stick turns like the shoot stick, and the right shoulder, the right trigger or A act as its
/// touch: pressed, the aim marker shows; released, the soldier fires. The view switches to its
/// desktop form.
class SoldierGamepadPlayerInput : public SoldierPlayerInput {
public:
    /// The controller's number.
    int pad = 0;
    /// Stick deflections at or below this length read as rest.
    float stickDeadZone = 0.15f;

    void FixedUpdate() override;

    const char* TypeName() const override { return "SoldierGamepadPlayerInput"; }
    static void Describe(engine::TypeDescriptor<SoldierGamepadPlayerInput>& d);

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
