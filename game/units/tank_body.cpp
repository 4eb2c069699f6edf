/*
 * Drives a tank through its life. Start turns the numbers in TankData into modules for the hull,
 * the turret and the gun, so later changes to TankData do not reach them by themselves. Shoot
 * clears Reloaded and GunReloading sets it again. Hits pass through TakeDamage into DeathCheck,
 * which spawns the explosion and destroys the object.
 */
#include "game/units/tank_body.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "game/control/control_type.h"
#include "game/control/move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/turret_module.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"
#include "game/units/singlegun_shoot_module.h"
#include "game/units/tank.h"
#include "game/units/tank_cannon_body.h"

namespace game {

TankBody::TankBody() = default;
// The module headers are included in this file, so the unique_ptr members can be destroyed here
// but not from the header.
TankBody::~TankBody() = default;

Unit* TankBody::GetUnitData() const { return TankData.get(); }

// Data that is not a Tank becomes null, and GetUnitData returns null until Start fills the gap.
void TankBody::SetUnitData(std::shared_ptr<Unit> data) { TankData = std::dynamic_pointer_cast<Tank>(data); }

const AbstractPoolDict& TankBody::GetDict() const { return PoolDict::tank; }

void TankBody::Start() {
    // The driver sets itself up first: a computer player's rescaled speeds then reach the modules.
    if (ControlType* driver = Control.Get()) driver->EnsureStartUp();
    UnitBody::Start();
    if (!TankData) TankData = std::make_shared<Tank>();  // a template placed without a factory
    // Without this child the list of turrets stays empty, but the turret module is still built.
    engine::GameObject* turret = gameObject()->Find("Turret");
    firepoint = gameObject()->Find("Turret/firepoint");
    movementModule = std::make_unique<MoveModule>(gameObject(), rb.Get(), TankData->Speed.Value);
    rotateModule = std::make_unique<RotateModule>(gameObject(), rb.Get(), TankData->RotateSpeed.Value, false);

    std::vector<engine::Ref<CannonBody>> turrets;
    if (turret)
        if (auto* cannon = turret->GetComponent<TankCannonBody>()) {
            bool player = Control && Control->IsPlayerInput();
            // A player's turret turns at 50 whatever the card says; otherwise hull and turret
            // share the card's RotateSpeed.
            cannon->rotationSpeed = player ? PlayerTurretSpeed : TankData->RotateSpeed.Value;
            cannon->damage = TankData->Damage.Value;
            turrets.emplace_back(cannon);
        }
    turretModule = std::make_unique<TurretModule>(std::move(turrets), OpponentTeamsNumbers, 0.0f);

    shootModule = SinglegunShootModule::Type2Class(TankData->ShootType);
    // The module receives the damage as it stands now, which is why Set2XDamage has to write to
    // the module as well.
    if (shootModule)
        shootModule->Setup(firepoint.Get(), ID, TankData->Damage.Value, TeamNumber, &BodyColliders);
}

void TankBody::Shoot() {
    // A dead tank may still be asked to fire before its object is gone, so death is checked along
    // with the reload.
    if (!Reloaded || IsDead()) return;
    if (shootModule) shootModule->Shoot();
    // Also runs when there is no shoot module: the reload cycle goes on, only the shot is left
    // out.
    Reloaded = false;
    StartCoroutine(GunReloading());
}

engine::Routine TankBody::GunReloading() {
    co_await engine::WaitForSeconds(GetReloadSpeed());
    Reloaded = true;
}

float TankBody::GetReloadSpeed() const { return TankData ? TankData->ReloadSpeed.Value : 0.0f; }

void TankBody::ReduceHP(float damage, int shooterID) { TakeDamage(damage, shooterID, false); }

void TankBody::CriticalReduceHP(float damage, int shooterID) { TakeDamage(damage, shooterID, true); }

void TankBody::TakeDamage(float damage, int shooterID, bool isCrit) {
    // A body already dead this frame takes no more hits: no second credit, no second explosion.
    if (IsDead() || !TankData) return;
    // HP may fall below zero: 5 minus a hit of 8 leaves -3, which DeathCheck treats like 0.
    TankData->HP.Value -= damage;
    OnUIStatsChanged.Invoke();
    OnDamageReceived.Invoke(damage);
    // The popup shows whole numbers cut towards zero, so 7.9 appears as 7, while HP loses the full
    // 7.9.
    ShowDamagePopup(static_cast<int>(damage), isCrit);
    DeathCheck(shooterID);
}

void TankBody::DeathCheck(int shooterID) {
    if (TankData->HP.Value > 0.0f) return;
    // The explosion and the destruction below follow only when Die returns true.
    if (!Die(shooterID)) return;
    if (ControllerPool* pool = ControllerPool::Instance)
        if (engine::GameObject* boom = pool->Spawn(ControllerPool::Explosion, transform().GetPosition(),
                                                   transform().GetRotation(), 0))
            boom->transform.localScale = {1.5f, 1.5f};
    if (auto* world = engine::Engine::Current()) world->Destroy(gameObject());
}

bool TankBody::SetMaxHealth() {
    if (!TankData) return false;
    TankData->HP.RecountValue();
    OnPowerPickedUp.Invoke(PowerType::FullHP, 1.0f);
    OnUIStatsChanged.Invoke();
    return true;
}

bool TankBody::Set2XDamage() {
    if (!TankData) return false;
    // Starts from the recounted value, so pick-ups taken in a row extend the bonus without
    // multiplying it.
    TankData->Damage.RecountValue();
    float doubled = TankData->Damage.Value * 2.0f;
    TankData->Damage.Value = doubled;
    if (shootModule) shootModule->damage = doubled;
    OnPowerPickedUp.Invoke(PowerType::DoubleDamage, DoubleDamageSeconds);
    if (doubleDamageRoutine) StopCoroutine(doubleDamageRoutine);
    doubleDamageRoutine = StartCoroutine(DoubleDamageTimer());
    return true;
}

engine::Routine TankBody::DoubleDamageTimer() {
    co_await engine::WaitForSeconds(DoubleDamageSeconds);
    // Cleared because this routine is about to end; a stale number would be passed to
    // StopCoroutine by the next pick-up.
    doubleDamageRoutine = 0;
    // Recounting removes the doubling without having to remember the earlier value, and the module
    // then gets the same number.
    TankData->Damage.RecountValue();
    if (shootModule) shootModule->damage = TankData->Damage.Value;
}

void TankBody::Describe(engine::TypeDescriptor<TankBody>& d) { d.Base<UnitBody>(); }

REGISTER_COMPONENT(TankBody);

}  // namespace game
