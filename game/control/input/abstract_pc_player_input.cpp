/*
 * Merges the mouse button and the fire keys into one aim-and-fire control. Each physics step runs
 * the kind's KeyControl(), then compares the control's state with the previous step's and raises
 * onMouseDown or onMouseUp when it changed. HookMouse() has to run first: it connects those events
 * to the handlers that show the aim marker and fire.
 */
#include "game/control/input/abstract_pc_player_input.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/battle/universal_player_view.h"
#include "game/units/ship_body.h"
#include "game/units/soldier_body.h"
#include "game/units/tank_body.h"

namespace game {

template <class BodyT>
void AbstractPcPlayerInput<BodyT>::HookMouse() {
    engine::Ref<AbstractPcPlayerInput> self(this);
    SubscribeMouseDown([self] {
        if (AbstractPcPlayerInput* d = self.Get()) d->OnMousePress();
    });
    SubscribeMouseUp([self] {
        if (AbstractPcPlayerInput* d = self.Get()) d->OnMouseRelease();
    });
    if (UniversalPlayerView* v = this->view.Get()) v->ToPcMode();
}

template <class BodyT>
bool AbstractPcPlayerInput<BodyT>::FireKeyHeld() const {
    return (keys.fire != engine::KeyCode::None && engine::Input::GetKey(keys.fire)) ||
           (keys.fireAlt != engine::KeyCode::None && engine::Input::GetKey(keys.fireAlt));
}

template <class BodyT>
bool AbstractPcPlayerInput<BodyT>::MouseHeld() const {
    // A press that began on the interface (the pause button) is not a shot.
    return keys.useMouse && engine::Input::GetWorldMouseButton(0);
}

// The result is an offset, not a unit vector: a pointer at (5, 3) and a body at (2, -1) give (3,
// 4). Without a view, camera or body, dir is left untouched.
template <class BodyT>
bool AbstractPcPlayerInput<BodyT>::PointerAim(engine::Vector2& dir) const {
    UniversalPlayerView* v = this->view.Get();
    BodyT* body = this->Body.Get();
    engine::Camera* camera = v ? v->cam.Get() : nullptr;
    if (!camera || !body) return false;
    engine::Vector2 p = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    engine::Vector2 own = body->transform().GetPosition();
    dir = {p.x - own.x, p.y - own.y};
    return true;
}

template <class BodyT>
void AbstractPcPlayerInput<BodyT>::FixedUpdate() {
    BodyT* body = this->Body.Get();
    if (this->view && body && !body->IsDead()) KeyControl();
    // Mouse and keys are joined before the edge test, so letting go of one while the other is
    // still held does not fire.
    bool down = MouseHeld() || FireKeyHeld();
    if (down && !isMouseDown)
        onMouseDown.Invoke();
    else if (!down && isMouseDown)
        onMouseUp.Invoke();
    isMouseDown = down;
}

template <class BodyT>
void AbstractPcPlayerInput<BodyT>::OnMousePress() {
    if (this->trajectory) this->trajectory->Show();
}

template <class BodyT>
void AbstractPcPlayerInput<BodyT>::OnMouseRelease() {
    if (BodyT* body = this->Body.Get()) body->Shoot();
    if (UniversalPlayerView* v = this->view.Get())
        if (BodyT* body = this->Body.Get()) v->ReloadAnim(body->GetReloadSpeed());
    if (this->trajectory) this->trajectory->Hide();
}

// The member definitions are in this .cpp, so another body kind needs its own line here or its
// users fail to link.
template class AbstractPcPlayerInput<TankBody>;
template class AbstractPcPlayerInput<ShipBody>;
template class AbstractPcPlayerInput<SoldierBody>;

}  // namespace game
