/*
 * Drives a ship from the on-screen sticks: start-up hooks the view and then the sticks, steering
 * goes to the shared move-stick code, and aiming turns the turrets and updates the trajectory with
 * the same vector.
 */
#include "game/control/input/ship_player_input.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/joystick.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/control/turret_module.h"
#include "game/units/ship_body.h"

namespace game {

namespace {
// Compared with the squared deflection, so the stick must pass about 0.32 of its travel.
constexpr float ShipAimThreshold = 0.1f;
}  // namespace

void ShipPlayerInput::Describe(engine::TypeDescriptor<ShipPlayerInput>& d) { d.Base<ControlType>(); }
REGISTER_COMPONENT(ShipPlayerInput);

void ShipPlayerInput::StartUp() {
    PlayerInputCore::StartUp();
    // Without a view there are no sticks to hook.
    if (!HookView()) return;
    HookSticks();
}

// Joystick steering always turns the bow, whatever side the guns are on.
void ShipPlayerInput::JoystickControl() { SteerByMoveStick(); }

void ShipPlayerInput::JoystickShoot() {
    ShipBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 a = AimStick();
    if (!(a.x * a.x + a.y * a.y > ShipAimThreshold)) return;
    if (body->turretModule) body->turretModule->RotateTurret(a.x, a.y);
    if (trajectory) trajectory->Update(a);
}

}  // namespace game
