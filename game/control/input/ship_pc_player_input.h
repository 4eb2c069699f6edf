#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "game/control/input/key_bindings.h"
#include "game/control/input/abstract_view_player_input.h"

namespace game {

/// A ship driven from the keyboard and the mouse: a key pushes forward, two keys turn the bow
/// (even on a broadside ship, whose steering side is otherwise its right), the left mouse button
/// turns the cannons towards the pointer while held and fires the broadside when released. A
/// second key set lets two players share one keyboard; their fire keys aim out of the gun side.
class ShipPcPlayerInput : public AbstractViewPlayerInput<ShipBody> {
public:
    /// The fire control was down at the previous physics step.
    bool isMouseDown = false;
    engine::Event<> onMouseDown;
    engine::Event<> onMouseUp;
    /// Declared for symmetry with the touch driver; the reload fill reads the body.
    float ReloadSpeed = 0.0f;
    KeyBindings keys;

    /// Each physics step: keys and aiming while the view is present, then the button edge test.
    void FixedUpdate() override;
    void OnMousePress();
    /// Fires (if reloaded), restarts the reload fill and hides the aim marker.
    void OnMouseRelease();

    const char* TypeName() const override { return "ShipPcPlayerInput"; }
    static void Describe(engine::TypeDescriptor<ShipPcPlayerInput>& d);

protected:
    void StartUp() override;

private:
    bool FireKeyHeld() const;
    bool MouseHeld() const;
};

}  // namespace game
