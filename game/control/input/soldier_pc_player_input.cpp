/*
 * Turns keys and mouse into walking and aiming for a soldier. StartUp claims the view and then
 * hooks up the mouse; KeyControl then sends the walking direction to the movement module and picks
 * one facing, from the pointer, the fire keys or the walk, in that order.
 */
#include "game/control/input/soldier_pc_player_input.h"

#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/control/input/soldier_player_input.h"
#include "game/units/soldier_body.h"

namespace game {

void SoldierPcPlayerInput::Describe(engine::TypeDescriptor<SoldierPcPlayerInput>& d) {
    d.Base<ControlType>();
}
REGISTER_COMPONENT(SoldierPcPlayerInput);

void SoldierPcPlayerInput::StartUp() {
    PlayerInputCore::StartUp();
    // The base start-up must come first, as it claims the view; without one, neither the camera
    // nor the mouse is set up.
    if (!HookView()) return;
    view->SetCameraSize(SoldierPlayerInput::CameraSize);
    HookMouse();
}

engine::Vector2 SoldierPcPlayerInput::WalkAxes() const {
    // An unbound key is None and counts as not held, so a key set may leave directions out.
    auto held = [](engine::KeyCode k) { return k != engine::KeyCode::None && engine::Input::GetKey(k); };
    float h = (held(keys.right) ? 1.0f : 0.0f) - (held(keys.left) ? 1.0f : 0.0f);
    float v = (held(keys.forward) ? 1.0f : 0.0f) - (held(keys.back) ? 1.0f : 0.0f);
    // Opposite keys cancel to 0. Diagonals are not normalised here: right and forward give (1, 1),
    // about 1.41 long.
    return {h, v};
}

void SoldierPcPlayerInput::KeyControl() {
    SoldierBody* body = Body.Get();
    // Every step, so letting the keys go stops the soldier at once.
    engine::Vector2 walk = WalkAxes();
    if (body->movementModule) body->movementModule->MoveTowards(walk);
    bool aimed = false;
    engine::Vector2 dir;
    if (MouseHeld()) {
        // PointerAim may fail to give a direction; the soldier then gets no turn command from the
        // mouse in this step.
        aimed = PointerAim(dir);
    } else if (FireKeyHeld()) {
        dir = body->transform().Up();
        aimed = true;
    }
    if (aimed) {
        if (body->rotateModule) body->rotateModule->RotateTowards(dir.x, dir.y, 0.0f);
        if (trajectory) trajectory->Update(dir);
    } else if (!keys.useMouse && walk.SqrMagnitude() > 0.0f && body->rotateModule) {
        // Without a mouse the soldier can only face where it goes.
        body->rotateModule->RotateTowards(walk.x, walk.y, 0.0f);
    }
}

}  // namespace game
