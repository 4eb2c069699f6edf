/*
 * Turns held keys and the mouse into commands for a tank's move, rotate and turret modules. Hull
 * and turret are commanded separately within one step, so the tank can drive, steer and aim at
 * once.
 */
#include "game/control/input/tank_pc_player_input.h"

#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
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
    HookMouse();
}

void TankPcPlayerInput::KeyControl() {
    TankBody* body = Body.Get();
    if (engine::Input::GetKey(keys.forward) && body->movementModule) body->movementModule->Move(1.0f);
    // Steering is given as a direction to face, and the tank's own right is read again at each
    // call, so a held key keeps the wish a quarter turn away and the tank keeps turning.
    engine::Vector2 r = body->transform().Right();
    if (body->rotateModule) {
        if (engine::Input::GetKey(keys.left)) body->rotateModule->rotate(-r);
        // Held together, the right key's command comes last and wins.
        if (engine::Input::GetKey(keys.right)) body->rotateModule->rotate(r);
    }
    bool aimed = false;
    engine::Vector2 dir;
    // PointerAim may give no direction; the turret and the trajectory then get no command in this
    // call.
    if (MouseHeld()) {
        aimed = PointerAim(dir);
    } else if (FireKeyHeld()) {
        dir = body->transform().Up();
        aimed = true;
    }
    if (aimed) {
        if (body->turretModule) body->turretModule->RotateTurret(dir.x, dir.y);
        if (trajectory) trajectory->Update(dir);
    }
}

}  // namespace game
