/*
 * Drives a tank from the on-screen sticks: the shared move-stick code steers the hull, while the
 * shoot stick turns the turret and updates the trajectory with the same vector, so the marker
 * follows the wished aim.
 */
#include "game/control/input/tank_player_input.h"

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

void TankPlayerInput::JoystickControl() { SteerByMoveStick(); }

void TankPlayerInput::JoystickShoot() {
    TankBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 a = AimStick();
    // Tests the squared length, so deflections under about 0.32 leave the turret's last command
    // alone.
    if (!(a.x * a.x + a.y * a.y > 0.1f)) return;
    if (body->turretModule) body->turretModule->RotateTurret(a.x, a.y);
    if (trajectory) trajectory->Update(a);
}

void TankPlayerInput::ButtonShoot() {
    // Skips the aim stick: the body shoots without a new turret command.
    if (TankBody* body = Body.Get()) body->Shoot();
}

}  // namespace game
