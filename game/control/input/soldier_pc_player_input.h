#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "game/control/input/key_bindings.h"
#include "game/control/input/abstract_view_player_input.h"

namespace game {

/// A soldier driven from the keyboard and the mouse: the player's four keys walk it in any
/// direction without turning it, the left mouse button turns it towards the pointer while held
/// and fires when released. A key set without the mouse (the second player on the same
/// keyboard) turns the soldier towards where it walks and fires along its facing with the fire
/// keys. The view switches to its desktop form.
class SoldierPcPlayerInput : public AbstractViewPlayerInput<SoldierBody> {
public:
    /// The fire control was down at the previous physics step.
    bool isMouseDown = false;
    /// Raised when the fire control goes down and when it comes up.
    engine::Event<> onMouseDown;
    engine::Event<> onMouseUp;
    /// Declared for symmetry with the touch driver; the reload fill reads the body's own time.
    float ReloadSpeed = 0.0f;
    KeyBindings keys;

    /// Each physics step: walking and aiming while the view is present, then the button edge
    /// test.
    void FixedUpdate() override;
    /// Shows the aim marker.
    void OnMousePress();
    /// Fires (if reloaded), restarts the reload fill and hides the aim marker.
    void OnMouseRelease();
    int SubscribeMouseDown(std::function<void()> f) { return onMouseDown.AddListener(std::move(f)); }
    int SubscribeMouseUp(std::function<void()> f) { return onMouseUp.AddListener(std::move(f)); }
    void UnsubscribeMouseDown(int token) { onMouseDown.RemoveListener(token); }
    void UnsubscribeMouseUp(int token) { onMouseUp.RemoveListener(token); }

    /// The walking direction of the player's keys: each component -1, 0 or 1.
    engine::Vector2 WalkAxes() const;

    const char* TypeName() const override { return "SoldierPcPlayerInput"; }
    static void Describe(engine::TypeDescriptor<SoldierPcPlayerInput>& d);

protected:
    void StartUp() override;

private:
    bool FireKeyHeld() const;
    bool MouseHeld() const;
};

}  // namespace game
