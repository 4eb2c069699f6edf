#pragma once

#include "engine/core/object.h"
#include "game/control/input/abstract_pc_player_input.h"

namespace game {

/// A ship driven from the keyboard and the mouse: a key pushes forward, two keys turn the bow
/// (even on a broadside ship, whose steering side is otherwise its right), the left mouse button
/// turns the cannons towards the pointer while held and fires the broadside when released. A
/// second key set lets two players share one keyboard; their fire keys aim out of the gun side.
class ShipPcPlayerInput : public AbstractPcPlayerInput<ShipBody> {
public:
    /// Declared for symmetry with the touch driver; the reload fill reads the body.
    float ReloadSpeed = 0.0f;

    const char* TypeName() const override { return "ShipPcPlayerInput"; }
    static void Describe(engine::TypeDescriptor<ShipPcPlayerInput>& d);

protected:
    void StartUp() override;
    void KeyControl() override;
};

}  // namespace game
