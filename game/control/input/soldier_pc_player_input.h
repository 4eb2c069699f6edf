#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/control/input/abstract_pc_player_input.h"

namespace game {

/// A soldier driven from the keyboard and the mouse: the player's four keys walk it in any
/// direction without turning it, the left mouse button turns it towards the pointer while held
/// and fires when released. A key set without the mouse (the second player on the same
/// keyboard) turns the soldier towards where it walks and fires along its facing with the fire
/// keys. The view switches to its desktop form.
class SoldierPcPlayerInput : public AbstractPcPlayerInput<SoldierBody> {
public:
    /// Declared for symmetry with the touch driver; the reload fill reads the body's own time.
    float ReloadSpeed = 0.0f;

    /// The walking direction of the player's keys: each component -1, 0 or 1.
    engine::Vector2 WalkAxes() const;

    const char* TypeName() const override { return "SoldierPcPlayerInput"; }
    static void Describe(engine::TypeDescriptor<SoldierPcPlayerInput>& d);

protected:
    void StartUp() override;
    void KeyControl() override;
};

}  // namespace game
