#include "game/control/input/tank_pc_player_input.h"

#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/turret_module.h"
#include "game/units/tank_body.h"

namespace game {

void TankPcPlayerInput::Describe(engine::TypeDescriptor<TankPcPlayerInput>& d) { d.Base<ControlType>(); }
REGISTER_COMPONENT(TankPcPlayerInput);

void TankPcPlayerInput::StartUp() {
    PlayerInputCore::StartUp();
    if (!HookView()) return;
    engine::Ref<TankPcPlayerInput> self(this);
    SubscribeMouseDown([self] {
        if (TankPcPlayerInput* d = self.Get()) d->OnMousePress();
    });
    SubscribeMouseUp([self] {
        if (TankPcPlayerInput* d = self.Get()) d->OnMouseRelease();
    });
    view->ToPcMode();
}

bool TankPcPlayerInput::FireKeyHeld() const {
    return (keys.fire != engine::KeyCode::None && engine::Input::GetKey(keys.fire)) ||
           (keys.fireAlt != engine::KeyCode::None && engine::Input::GetKey(keys.fireAlt));
}

bool TankPcPlayerInput::MouseHeld() const {
    // A press that began on the interface (the pause button) is not a shot.
    return keys.useMouse && engine::Input::GetWorldMouseButton(0);
}

void TankPcPlayerInput::FixedUpdate() {
    TankBody* body = Body.Get();
    UniversalPlayerView* v = view.Get();
    if (v && body && !body->IsDead()) {
        if (engine::Input::GetKey(keys.forward) && body->movementModule) body->movementModule->Move(1.0f);
        engine::Vector2 r = body->transform().Right();
        if (body->rotateModule) {
            if (engine::Input::GetKey(keys.left)) body->rotateModule->rotate(-r);
            // Held together, the right key's command comes last and wins.
            if (engine::Input::GetKey(keys.right)) body->rotateModule->rotate(r);
        }
        bool aimed = false;
        engine::Vector2 dir;
        if (MouseHeld()) {
            if (engine::Camera* camera = v->cam.Get()) {
                engine::Vector2 p = camera->ScreenToWorldPoint(engine::Input::mousePosition());
                engine::Vector2 own = body->transform().GetPosition();
                dir = {p.x - own.x, p.y - own.y};
                aimed = true;
            }
        } else if (FireKeyHeld()) {
            dir = body->transform().Up();
            aimed = true;
        }
        if (aimed) {
            if (body->turretModule) body->turretModule->RotateTurret(dir.x, dir.y);
            if (trajectory) trajectory->Update(dir);
        }
    }
    bool down = MouseHeld() || FireKeyHeld();
    if (down && !isMouseDown) onMouseDown.Invoke();
    else if (!down && isMouseDown) onMouseUp.Invoke();
    isMouseDown = down;
}

void TankPcPlayerInput::OnMousePress() {
    if (trajectory) trajectory->Show();
}

void TankPcPlayerInput::OnMouseRelease() {
    if (TankBody* body = Body.Get()) body->Shoot();
    if (UniversalPlayerView* v = view.Get())
        if (TankBody* body = Body.Get()) v->ReloadAnim(body->GetReloadSpeed());
    if (trajectory) trajectory->Hide();
}

}  // namespace game
