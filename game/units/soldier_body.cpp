#include "game/units/soldier_body.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/control/control_type.h"
#include "game/control/move_module.h"
#include "game/control/transform_rotate_module.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"
#include "game/units/singlegun_shoot_module.h"
#include "game/units/soldier.h"

namespace game {

namespace {
constexpr float SoldierExplosionScale = 1.5f;
}

SoldierBody::SoldierBody() = default;
SoldierBody::~SoldierBody() = default;

void SoldierBody::Describe(engine::TypeDescriptor<SoldierBody>& d) {
    d.Base<UnitBody>();
    d.Field("gun", &SoldierBody::gun);
    d.Field("firepoint", &SoldierBody::firepoint);
    d.Field("shoulders", &SoldierBody::shoulders);
}
REGISTER_COMPONENT(SoldierBody);

Unit* SoldierBody::GetUnitData() const { return _unit.get(); }

void SoldierBody::SetUnitData(std::shared_ptr<Unit> data) {
    _unit = std::dynamic_pointer_cast<Soldier>(data);
}

const AbstractPoolDict& SoldierBody::GetDict() const { return PoolDict::soldier; }

void SoldierBody::ColorShoulders(engine::Color color) {
    for (auto& ref : shoulders)
        if (engine::SpriteRenderer* r = ref.Get()) r->color = color;
}

void SoldierBody::Start() {
    // The driver sets itself up first: a computer player's rescaled speeds then reach the modules.
    ControlType* driver = Control.Get();
    if (driver) driver->EnsureStartUp();
    UnitBody::Start();
    if (!_unit) _unit = std::make_shared<Soldier>();  // a template placed without a factory
    if (driver && driver->IsPlayerInput()) _unit->RotateSpeed.Value = PlayerRotateSpeed;
    if (!firepoint) firepoint = gameObject()->Find("Gun/firepoint");
    movementModule = std::make_unique<MoveModule>(gameObject(), rb.Get(), _unit->Speed.Value);
    rotateModule =
        std::make_unique<TransformRotateModule>(gameObject(), rb.Get(), _unit->RotateSpeed.Value, false);
    shootModule = SinglegunShootModule::Type2Class(_unit->ShootType);
    if (shootModule) shootModule->Setup(firepoint.Get(), ID, _unit->Damage.Value, TeamNumber, &BodyColliders);
}

void SoldierBody::Shoot() {
    if (!Reloaded || IsDead()) return;
    if (shootModule) shootModule->Shoot();
    Reloaded = false;
    StartCoroutine(GunReloading());
}

engine::Routine SoldierBody::GunReloading() {
    co_await engine::WaitForSeconds(GetReloadSpeed());
    Reloaded = true;
}

float SoldierBody::GetReloadSpeed() const { return _unit ? _unit->ReloadSpeed.Value : 0.0f; }

void SoldierBody::ReduceHP(float damage, int shooterID) { TakeDamage(damage, shooterID, false); }

void SoldierBody::CriticalReduceHP(float damage, int shooterID) { TakeDamage(damage, shooterID, true); }

void SoldierBody::TakeDamage(float damage, int shooterID, bool isCrit) {
    // A soldier already dead this frame takes no more hits: no second credit, no second explosion.
    if (IsDead() || !_unit) return;
    _unit->HP.Value -= damage;
    OnUIStatsChanged.Invoke();
    OnDamageReceived.Invoke(damage);
    ShowDamagePopup(static_cast<int>(damage), isCrit);
    DeathCheck(shooterID);
}

void SoldierBody::DeathCheck(int shooterID) {
    if (_unit->HP.Value > 0.0f) return;
    if (!Die(shooterID)) return;
    if (ControllerPool* pool = ControllerPool::Instance)
        if (engine::GameObject* boom =
                pool->Spawn(GetDict().Explosion, transform().GetPosition(), transform().GetRotation(), 0))
            boom->transform.localScale = {SoldierExplosionScale, SoldierExplosionScale};
    if (auto* world = engine::Engine::Current()) world->Destroy(gameObject());
}

bool SoldierBody::SetMaxHealth() {
    if (!_unit) return false;
    _unit->HP.RecountValue();
    OnPowerPickedUp.Invoke(PowerType::FullHP, 1.0f);
    OnUIStatsChanged.Invoke();
    return true;
}

bool SoldierBody::Set2XDamage() {
    if (!_unit) return false;
    _unit->Damage.RecountValue();
    float doubled = _unit->Damage.Value * 2.0f;
    _unit->Damage.Value = doubled;
    if (shootModule) shootModule->damage = doubled;
    OnPowerPickedUp.Invoke(PowerType::DoubleDamage, DoubleDamageSeconds);
    if (doubleDamageRoutine) StopCoroutine(doubleDamageRoutine);
    doubleDamageRoutine = StartCoroutine(DoubleDamageTimer());
    return true;
}

engine::Routine SoldierBody::DoubleDamageTimer() {
    co_await engine::WaitForSeconds(DoubleDamageSeconds);
    doubleDamageRoutine = 0;
    _unit->Damage.RecountValue();
    if (shootModule) shootModule->damage = _unit->Damage.Value;
}

}  // namespace game
