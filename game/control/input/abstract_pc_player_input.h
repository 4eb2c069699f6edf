#pragma once

#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/ui/event.h"
#include "game/control/input/abstract_view_player_input.h"
#include "game/control/input/key_bindings.h"

namespace game {

/// A unit (BodyT) driven from the keyboard and the mouse: the kind moves it by its keys, the left
/// mouse button (or a fire key) aims while held and fires when released, with the aim marker
/// shown while aiming. The view switches to its desktop form.
template <class BodyT>
class AbstractPcPlayerInput : public AbstractViewPlayerInput<BodyT> {
public:
    /// The fire control was down at the previous physics step.
    bool isMouseDown = false;
    /// Raised when the fire control goes down and when it comes up.
    engine::Event<> onMouseDown;
    engine::Event<> onMouseUp;
    KeyBindings keys;

    /// Each physics step: the kind's keys and aiming while the view is present, then the button
    /// edge test.
    void FixedUpdate() override;
    /// Shows the aim marker.
    void OnMousePress();
    /// Fires (if reloaded), restarts the reload fill and hides the aim marker.
    void OnMouseRelease();
    int SubscribeMouseDown(std::function<void()> f) { return onMouseDown.AddListener(std::move(f)); }
    int SubscribeMouseUp(std::function<void()> f) { return onMouseUp.AddListener(std::move(f)); }
    void UnsubscribeMouseDown(int token) { onMouseDown.RemoveListener(token); }
    void UnsubscribeMouseUp(int token) { onMouseUp.RemoveListener(token); }

protected:
    /// After the view is hooked: the fire control's press and release, and the desktop view.
    void HookMouse();
    /// The kind's moving and aiming for this step.
    virtual void KeyControl() = 0;
    bool FireKeyHeld() const;
    bool MouseHeld() const;
    /// From the body towards the mouse pointer in the world; false without a camera.
    bool PointerAim(engine::Vector2& dir) const;
};

extern template class AbstractPcPlayerInput<TankBody>;
extern template class AbstractPcPlayerInput<ShipBody>;
extern template class AbstractPcPlayerInput<SoldierBody>;

}  // namespace game
