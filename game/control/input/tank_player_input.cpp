#include "game/control/input/tank_player_input.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/joystick.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/turret_module.h"
#include "game/units/tank_body.h"

namespace game {

void TankPlayerInput::Describe(engine::TypeDescriptor<TankPlayerInput>& d) { d.Base<ControlType>(); }
REGISTER_COMPONENT(TankPlayerInput);

void TankPlayerInput::StartUp() {
    PlayerInputCore::StartUp();
    if (!HookView()) return;
    HookSticks();
}

void TankPlayerInput::JoystickControl() {
    TankBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 d = MoveStick();
    float q = d.x * d.x + d.y * d.y;
    // The stick's dead zone is compared with the squared deflection: only deflections longer
    // than its square root drive.
    if (MoveDeadZone() < q) {
        if (body->rotateModule) body->rotateModule->RotateTowards(d.x, d.y, 0.0f);
        if (body->movementModule) body->movementModule->Move(q);
    } else if (engine::Rigidbody2D* physics = rb.Get()) {
        physics->SetAngularVelocity(0.0f);
    }
}

void TankPlayerInput::JoystickShoot() {
    TankBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 a = AimStick();
    if (!(a.x * a.x + a.y * a.y > 0.1f)) return;
    if (body->turretModule) body->turretModule->RotateTurret(a.x, a.y);
    if (trajectory) trajectory->Update(a);
}

void TankPlayerInput::ButtonShoot() {
    if (TankBody* body = Body.Get()) body->Shoot();
}

}  // namespace game
