#include "game/control/input/ship_pc_player_input.h"

#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/control/turret_module.h"
#include "game/units/ship_body.h"

namespace game {

void ShipPcPlayerInput::Describe(engine::TypeDescriptor<ShipPcPlayerInput>& d) { d.Base<ControlType>(); }
REGISTER_COMPONENT(ShipPcPlayerInput);

void ShipPcPlayerInput::StartUp() {
    PlayerInputCore::StartUp();
    if (!HookView()) return;
    HookMouse();
}

void ShipPcPlayerInput::KeyControl() {
    ShipBody* body = Body.Get();
    if (engine::Input::GetKey(keys.forward) && body->movementModule) body->movementModule->Move(1.0f);
    engine::Vector2 r = body->transform().Right();
    if (AbstractRotator* rotator = body->rotateModule.get()) {
        // The bow, not the steering side: on a broadside ship rotate(±right) would not turn.
        if (engine::Input::GetKey(keys.left)) rotator->RotateFrontly(-r, 0.0f);
        // Held together, the right key's command comes last and wins.
        if (engine::Input::GetKey(keys.right)) rotator->RotateFrontly(r, 0.0f);
    }
    bool aimed = false;
    engine::Vector2 dir;
    if (MouseHeld()) {
        aimed = PointerAim(dir);
    } else if (FireKeyHeld()) {
        // Out of the gun side: the right for a broadside ship, else the bow.
        bool side = body->rotateModule && body->rotateModule->sideGunfire;
        dir = side ? r : body->transform().Up();
        aimed = true;
    }
    if (aimed) {
        if (body->turretModule) body->turretModule->RotateTurret(dir.x, dir.y);
        if (trajectory) trajectory->Update(dir);
    }
}

}  // namespace game
