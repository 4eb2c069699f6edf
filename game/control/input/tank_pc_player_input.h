#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "game/control/input/key_bindings.h"
#include "game/control/input/abstract_view_player_input.h"

namespace game {

/// A tank driven from the keyboard and the mouse: a key drives forward, two keys steer at the
/// full turn rate, the left mouse button turns the turret towards the pointer while held and
/// fires when released. A second key set lets two players share one keyboard; their fire keys
/// aim along the hull. The view switches to its desktop form.
class TankPcPlayerInput : public AbstractViewPlayerInput<TankBody> {
public:
    /// The fire control was down at the previous physics step.
    bool isMouseDown = false;
    /// Raised when the fire control goes down and when it comes up.
    engine::Event<> onMouseDown;
    engine::Event<> onMouseUp;
    KeyBindings keys;

    /// Each physics step: keys and aiming while the view is present, then the button edge test.
    void FixedUpdate() override;
    /// Shows the aim marker.
    void OnMousePress();
    /// Fires (if reloaded), restarts the reload fill and hides the aim marker.
    void OnMouseRelease();
    int SubscribeMouseDown(std::function<void()> f) { return onMouseDown.AddListener(std::move(f)); }
    int SubscribeMouseUp(std::function<void()> f) { return onMouseUp.AddListener(std::move(f)); }
    void UnsubscribeMouseDown(int token) { onMouseDown.RemoveListener(token); }
    void UnsubscribeMouseUp(int token) { onMouseUp.RemoveListener(token); }

    const char* TypeName() const override { return "TankPcPlayerInput"; }
    static void Describe(engine::TypeDescriptor<TankPcPlayerInput>& d);

protected:
    void StartUp() override;

private:
    bool FireKeyHeld() const;
    bool MouseHeld() const;
};

}  // namespace game
