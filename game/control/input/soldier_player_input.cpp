/*
 * Drives a soldier from the on-screen sticks: the move stick goes to the move module as a
 * direction with its length kept, and the shoot stick turns the soldier and updates the
 * trajectory. Both stick handlers ignore a dead body.
 */
#include "game/control/input/soldier_player_input.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/joystick.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/units/soldier_body.h"

namespace game {

void SoldierPlayerInput::Describe(engine::TypeDescriptor<SoldierPlayerInput>& d) { d.Base<ControlType>(); }
REGISTER_COMPONENT(SoldierPlayerInput);

void SoldierPlayerInput::StartUp() {
    PlayerInputCore::StartUp();
    if (!HookView()) return;
    view->SetCameraSize(CameraSize);
    HookSticks();
}

void SoldierPlayerInput::JoystickControl() {
    SoldierBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 d = MoveStick();
    float q = d.x * d.x + d.y * d.y;
    // The dead zone is measured against the squared deflection, so q must not be replaced by a
    // plain length.
    if (MoveDeadZone() < q) {
        if (body->movementModule) body->movementModule->MoveTowards(d);
    } else if (engine::Rigidbody2D* physics = rb.Get()) {
        // Inside the dead zone only the spin is stopped; the velocity is left as it was.
        physics->SetAngularVelocity(0.0f);
    }
}

void SoldierPlayerInput::JoystickShoot() {
    SoldierBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 a = AimStick();
    // Squared length again: a deflection of 0.3 gives 0.09 and is ignored, 0.4 gives 0.16 and
    // aims.
    if (!(a.x * a.x + a.y * a.y > 0.1f)) return;
    if (body->rotateModule) body->rotateModule->RotateTowards(a.x, a.y, 0.0f);
    if (trajectory) trajectory->Update(a);
}

void SoldierPlayerInput::ButtonShoot() {
    if (SoldierBody* body = Body.Get()) body->Shoot();
}

}  // namespace game
