/*
 * Runs a unit from two deflections read through the virtual MoveStick and AimStick, so a subclass
 * can change the source of input and keep the rest. HookSticks needs the view and the body to be
 * set; it subscribes to the shoot stick and keeps the tokens that DestroyStep needs to
 * unsubscribe. In between, FixedUpdate passes each step to the kind's JoystickControl and then
 * JoystickShoot.
 */
#include "game/control/input/abstract_stick_player_input.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/ui/joystick.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/control/rotate_module.h"
#include "game/units/ship_body.h"
#include "game/units/soldier_body.h"
#include "game/units/tank_body.h"

namespace game {

namespace {
// The move stick's dead zone, compared with the squared deflection.
constexpr float StickMoveDeadZone = 0.1f;
}  // namespace

template <class BodyT>
void AbstractStickPlayerInput<BodyT>::HookSticks() {
    UniversalPlayerView* v = this->view.Get();
    if (!v) return;
    // The listeners sit on the view's stick, which can outlive this driver, so they capture a Ref
    // and test it instead of using a raw this.
    engine::Ref<AbstractStickPlayerInput> self(this);
    if (engine::Joystick* shoot = v->shootJoystick.Get()) {
        pressToken = shoot->onPressed.AddListener([self] {
            if (AbstractStickPlayerInput* d = self.Get()) d->OnJoystickPress();
        });
        releaseToken = shoot->onReleased.AddListener([self] {
            if (AbstractStickPlayerInput* d = self.Get()) d->OnJoystickRelease();
        });
    }
    // Read once here: OnJoystickRelease times the reload fill with this copy, not with the body's
    // current value.
    if (BodyT* body = this->Body.Get()) ReloadSpeed = body->GetReloadSpeed();
    if (engine::Joystick* move = v->joystick.Get()) move->DeadZone = StickMoveDeadZone;
}

template <class BodyT>
void AbstractStickPlayerInput<BodyT>::DestroyStep() {
    // The base step hands the view back but does not clear this driver's reference, so the stick
    // can still be looked up below.
    PlayerInputCore::DestroyStep();
    // The view outlives the unit: only the living unit of a view answers its stick.
    if (UniversalPlayerView* v = this->view.Get())
        if (engine::Joystick* shoot = v->shootJoystick.Get()) {
            // Token 0 means no subscription was made, as when HookSticks found no view or no shoot
            // stick.
            if (pressToken) shoot->onPressed.RemoveListener(pressToken);
            if (releaseToken) shoot->onReleased.RemoveListener(releaseToken);
        }
    pressToken = releaseToken = 0;
}

template <class BodyT>
engine::Vector2 AbstractStickPlayerInput<BodyT>::MoveStick() const {
    UniversalPlayerView* v = this->view.Get();
    engine::Joystick* stick = v ? v->joystick.Get() : nullptr;
    // A missing view or stick reads as a zero vector, which callers treat as a stick at rest.
    return stick ? stick->Direction() : engine::Vector2{};
}

template <class BodyT>
engine::Vector2 AbstractStickPlayerInput<BodyT>::AimStick() const {
    UniversalPlayerView* v = this->view.Get();
    engine::Joystick* stick = v ? v->shootJoystick.Get() : nullptr;
    return stick ? stick->Direction() : engine::Vector2{};
}

template <class BodyT>
float AbstractStickPlayerInput<BodyT>::MoveDeadZone() const {
    UniversalPlayerView* v = this->view.Get();
    engine::Joystick* stick = v ? v->joystick.Get() : nullptr;
    return stick ? stick->DeadZone : StickMoveDeadZone;
}

template <class BodyT>
void AbstractStickPlayerInput<BodyT>::SteerByMoveStick() {
    BodyT* body = this->Body.Get();
    if (!body || body->IsDead()) return;
    engine::Vector2 d = MoveStick();
    // With the default dead zone of 0.1, a deflection of 0.3 gives 0.09 and counts as rest, while
    // 0.4 gives 0.16 and drives. The same square is the push factor, so half a deflection passes
    // 0.25 to Move, which makes small movements finer.
    float q = d.x * d.x + d.y * d.y;
    // The stick's dead zone is compared with the squared deflection: only deflections longer
    // than its square root drive.
    if (MoveDeadZone() < q) {
        if (body->rotateModule) body->rotateModule->RotateTowards(d.x, d.y, 0.0f);
        if (body->movementModule) body->movementModule->Move(q);
    } else if (engine::Rigidbody2D* physics = this->rb.Get()) {
        // Only the turning is stopped; the linear velocity is left alone, so a unit moved by
        // forces goes on drifting.
        physics->SetAngularVelocity(0.0f);
    }
}

template <class BodyT>
void AbstractStickPlayerInput<BodyT>::FixedUpdate() {
    if (!this->view) return;
    JoystickControl();
    JoystickShoot();
}

template <class BodyT>
void AbstractStickPlayerInput<BodyT>::OnJoystickPress() {
    if (this->trajectory) this->trajectory->Show();
}

template <class BodyT>
void AbstractStickPlayerInput<BodyT>::OnJoystickRelease() {
    if (BodyT* body = this->Body.Get()) body->Shoot();
    if (UniversalPlayerView* v = this->view.Get()) v->ReloadAnim(ReloadSpeed);
    if (this->trajectory) this->trajectory->Hide();
}

template class AbstractStickPlayerInput<TankBody>;
template class AbstractStickPlayerInput<ShipBody>;
template class AbstractStickPlayerInput<SoldierBody>;

}  // namespace game
