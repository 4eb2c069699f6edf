#include "game/control/input/ship_player_input.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/joystick.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/control/input/ship_view_feed.h"
#include "game/control/turret_module.h"
#include "game/units/ship_body.h"

namespace game {

namespace {
// Squared deflections at or below this neither push nor steer.
constexpr float ShipMoveDeadZone = 0.1f;
constexpr float ShipAimThreshold = 0.1f;
}  // namespace

void ShipPlayerInput::Describe(engine::TypeDescriptor<ShipPlayerInput>& d) { d.Base<ControlType>(); }
REGISTER_COMPONENT(ShipPlayerInput);

void ShipPlayerInput::StartUp() {
    PlayerInputCore::StartUp();
    if (!IsViewExists()) return;
    UniversalPlayerView* v = view.Get();
    FeedViewFromShip(this, Body.Get(), view);
    MakeTrajectory();
    engine::Ref<ShipPlayerInput> self(this);
    if (engine::Joystick* shoot = v->shootJoystick.Get()) {
        pressToken = shoot->onPressed.AddListener([self] {
            if (ShipPlayerInput* d = self.Get()) d->OnJoystickPress();
        });
        releaseToken = shoot->onReleased.AddListener([self] {
            if (ShipPlayerInput* d = self.Get()) d->OnJoystickRelease();
        });
    }
    if (ShipBody* body = Body.Get()) ReloadSpeed = body->GetReloadSpeed();
    if (engine::Joystick* move = v->joystick.Get()) move->DeadZone = ShipMoveDeadZone;
}

void ShipPlayerInput::DestroyStep() {
    PlayerInputCore::DestroyStep();
    // The view outlives the ship: only the living unit of a view answers its stick.
    if (UniversalPlayerView* v = view.Get())
        if (engine::Joystick* shoot = v->shootJoystick.Get()) {
            if (pressToken) shoot->onPressed.RemoveListener(pressToken);
            if (releaseToken) shoot->onReleased.RemoveListener(releaseToken);
        }
    pressToken = releaseToken = 0;
}

void ShipPlayerInput::FixedUpdate() {
    if (!view) return;
    JoystickControl();
    JoystickShoot();
}

engine::Vector2 ShipPlayerInput::MoveStick() const {
    UniversalPlayerView* v = view.Get();
    engine::Joystick* stick = v ? v->joystick.Get() : nullptr;
    return stick ? stick->Direction() : engine::Vector2{};
}

engine::Vector2 ShipPlayerInput::AimStick() const {
    UniversalPlayerView* v = view.Get();
    engine::Joystick* stick = v ? v->shootJoystick.Get() : nullptr;
    return stick ? stick->Direction() : engine::Vector2{};
}

float ShipPlayerInput::MoveDeadZone() const {
    UniversalPlayerView* v = view.Get();
    engine::Joystick* stick = v ? v->joystick.Get() : nullptr;
    return stick ? stick->DeadZone : ShipMoveDeadZone;
}

void ShipPlayerInput::JoystickControl() {
    ShipBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 d = MoveStick();
    float q = d.x * d.x + d.y * d.y;
    if (MoveDeadZone() < q) {
        // Joystick steering always turns the bow, whatever side the guns are on.
        if (body->rotateModule) body->rotateModule->RotateTowards(d.x, d.y, 0.0f);
        if (body->movementModule) body->movementModule->Move(q);
    } else if (engine::Rigidbody2D* physics = rb.Get()) {
        physics->SetAngularVelocity(0.0f);
    }
}

void ShipPlayerInput::JoystickShoot() {
    ShipBody* body = Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 a = AimStick();
    if (!(a.x * a.x + a.y * a.y > ShipAimThreshold)) return;
    if (body->turretModule) body->turretModule->RotateTurret(a.x, a.y);
    if (trajectory) trajectory->Update(a);
}

void ShipPlayerInput::OnJoystickPress() {
    if (trajectory) trajectory->Show();
}

void ShipPlayerInput::OnJoystickRelease() {
    if (ShipBody* body = Body.Get()) body->Shoot();
    if (UniversalPlayerView* v = view.Get()) v->ReloadAnim(ReloadSpeed);
    if (trajectory) trajectory->Hide();
}

}  // namespace game
