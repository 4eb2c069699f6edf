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
    UniversalPlayerView* v = view.Get();
    v->SetCameraSize(CameraSize);
    engine::Ref<SoldierPlayerInput> self(this);
    if (engine::Joystick* shoot = v->shootJoystick.Get()) {
        pressToken = shoot->onPressed.AddListener([self] {
            if (SoldierPlayerInput* d = self.Get()) d->OnJoystickPress();
        });
        releaseToken = shoot->onReleased.AddListener([self] {
            if (SoldierPlayerInput* d = self.Get()) d->OnJoystickRelease();
        });
    }
    if (SoldierBody* body = Body.Get()) ReloadSpeed = body->GetReloadSpeed();
    if (engine::Joystick* move = v->joystick.Get()) move->DeadZone = 0.1f;
}

void SoldierPlayerInput::DestroyStep() {
    PlayerInputCore::DestroyStep();
    // The view outlives the unit: only the living unit of a view answers its stick.
    if (UniversalPlayerView* v = view.Get())
        if (engine::Joystick* shoot = v->shootJoystick.Get()) {
            if (pressToken) shoot->onPressed.RemoveListener(pressToken);
            if (releaseToken) shoot->onReleased.RemoveListener(releaseToken);
        }
    pressToken = releaseToken = 0;
}

engine::Vector2 SoldierPlayerInput::MoveStick() const {
    UniversalPlayerView* v = view.Get();
    engine::Joystick* stick = v ? v->joystick.Get() : nullptr;
    return stick ? stick->Direction() : engine::Vector2{};
}

engine::Vector2 SoldierPlayerInput::AimStick() const {
    UniversalPlayerView* v = view.Get();
    engine::Joystick* stick = v ? v->shootJoystick.Get() : nullptr;
    return stick ? stick->Direction() : engine::Vector2{};
}

float SoldierPlayerInput::MoveDeadZone() const {
    UniversalPlayerView* v = view.Get();
    engine::Joystick* stick = v ? v->joystick.Get() : nullptr;
    return stick ? stick->DeadZone : 0.1f;
}

void SoldierPlayerInput::FixedUpdate() {
    if (!view) return;
    JoystickControl();
    JoystickShoot();
}

void SoldierPlayerInput::JoystickControl() {
    SoldierBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 d = MoveStick();
    float q = d.x * d.x + d.y * d.y;
    if (MoveDeadZone() < q) {
        if (body->movementModule) body->movementModule->MoveTowards(d);
    } else if (engine::Rigidbody2D* physics = rb.Get()) {
        physics->SetAngularVelocity(0.0f);
    }
}

void SoldierPlayerInput::JoystickShoot() {
    SoldierBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 a = AimStick();
    if (!(a.x * a.x + a.y * a.y > 0.1f)) return;
    if (body->rotateModule) body->rotateModule->RotateTowards(a.x, a.y, 0.0f);
    if (trajectory) trajectory->Update(a);
}

void SoldierPlayerInput::OnJoystickPress() {
    if (trajectory) trajectory->Show();
}

void SoldierPlayerInput::OnJoystickRelease() {
    if (SoldierBody* body = Body.Get()) body->Shoot();
    if (UniversalPlayerView* v = view.Get()) v->ReloadAnim(ReloadSpeed);
    if (trajectory) trajectory->Hide();
}

void SoldierPlayerInput::ButtonShoot() {
    if (SoldierBody* body = Body.Get()) body->Shoot();
}

}  // namespace game
