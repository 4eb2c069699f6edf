/*
 * Carries out the rules a battle body shares with its kind: joining and leaving a team, taking
 * hits, dying, firing and the two timed or instant pick-ups. A hit runs from TakeDamage through
 * DeathCheck to Die, which gives the one kill credit, then to the explosion and the removal of the
 * scene object. Health, damage and reload time are read from the body's definition copy through
 * Stat, so that copy must be set before they have any effect. The battle is reached through
 * UnitHooks, and an empty slot is skipped.
 */
#include "game/units/unit_body.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "game/control/control_type.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"
#include "game/units/popup_damage.h"
#include "game/units/shoot_module.h"
#include "game/units/unit.h"
#include "game/units/unit_hooks.h"
#include "game/units/upgradable_value.h"

namespace game {

namespace {
// The list is built on first use, so a body created during program start-up already finds it
// ready.
std::vector<UnitBody*>& Bodies() {
    static std::vector<UnitBody*> all;
    return all;
}
}  // namespace

UnitBody::UnitBody() { Bodies().push_back(this); }

UnitBody::~UnitBody() {
    std::vector<UnitBody*>& all = Bodies();
    // The last entry fills the gap, so removal moves one pointer but changes the order: taking A
    // out of {A, B, C} leaves {C, B}.
    if (auto it = std::find(all.begin(), all.end(), this); it != all.end()) {
        *it = all.back();
        all.pop_back();
    }
}

// This is the live list, not a copy; creating or destroying a body while walking it can invalidate
// the walk.
const std::vector<UnitBody*>& UnitBody::AllBodies() { return Bodies(); }

void UnitBody::Start() {
    BodyColliders.clear();
    for (engine::Collider2D* c : gameObject()->GetComponents<engine::Collider2D>())
        BodyColliders.emplace_back(c);
    rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    // A body killed before its first frame has already passed through Die, so it must not be
    // listed as a team member afterwards.
    if (!dead) {
        if (UnitHooks::JoinTeam) UnitHooks::JoinTeam(gameObject(), TeamNumber);
        registered = true;
    }
}

void UnitBody::LeaveTeam() {
    if (!registered) return;
    // Cleared before the hook is called, so a nested call returns at once. TeamNumber must still
    // be the one used to join.
    registered = false;
    if (UnitHooks::LeaveTeam) UnitHooks::LeaveTeam(gameObject(), TeamNumber);
}

void UnitBody::OnDestroy() { LeaveTeam(); }

void UnitBody::ShowDamagePopup(int damage, bool isCrit) {
    ControllerPool* pool = ControllerPool::Instance;
    if (!pool) return;
    engine::GameObject* popup = pool->Spawn(GetDict().PopupDamage, transform().GetPosition(), 0.0f, 0);
    if (!popup) return;
    if (auto* p = popup->GetComponent<PopupDamage>()) p->Setup(static_cast<float>(damage), isCrit);
}

bool UnitBody::Die(int shooterID) {
    if (dead) return false;
    // Set before the hooks run, so a hit or death they cause on this body is turned away.
    dead = true;
    // Off the team first, so the killer's credit and the mode's next count see the unit gone.
    LeaveTeam();
    if (UnitHooks::CreditKill) UnitHooks::CreditKill(shooterID, Control.Get());
    return true;
}

namespace {
// Where the shared rules find their values in a definition's upgradable values.
constexpr size_t HPStat = 0;
constexpr size_t DamageStat = 1;
constexpr size_t ReloadSpeedStat = 4;
}  // namespace

// The index is not checked and must be below 5, the size of the array.
UpgradableValue* UnitBody::Stat(size_t index) const {
    Unit* unit = GetUnitData();
    return unit ? unit->GetUpgradableValues()[index] : nullptr;
}

void UnitBody::Explode(float scale) {
    if (ControllerPool* pool = ControllerPool::Instance)
        if (engine::GameObject* boom =
                pool->Spawn(GetDict().Explosion, transform().GetPosition(), transform().GetRotation(), 0))
            boom->transform.localScale = {scale, scale};
}

void UnitBody::DestroyBody() {
    if (auto* world = engine::Engine::Current()) world->Destroy(gameObject());
}

void UnitBody::ReduceHP(float damage, int shooterID) { TakeDamage(damage, shooterID, false); }

void UnitBody::CriticalReduceHP(float damage, int shooterID) { TakeDamage(damage, shooterID, true); }

void UnitBody::TakeDamage(float damage, int shooterID, bool isCrit) {
    if (IsDead()) return;
    UpgradableValue* hp = Stat(HPStat);
    if (!hp) return;
    // HP is not held at zero: 10 HP hit for 25 becomes -15, which DeathCheck treats like 0.
    // Listeners run before that check, so they see the lowered HP while IsDead() is still false.
    hp->Value -= damage;
    OnUIStatsChanged.Invoke();
    OnDamageReceived.Invoke(damage);
    // The shown number drops the fraction, so 12.7 appears as 12, while HP loses the full amount.
    ShowDamagePopup(static_cast<int>(damage), isCrit);
    DeathCheck(shooterID);
}

void UnitBody::DeathCheck(int shooterID) {
    // Stat is used without a null test, so callers must know the copy exists, as TakeDamage does.
    if (Stat(HPStat)->Value > 0.0f) return;
    if (!Die(shooterID)) return;
    Explode(DeathExplosionScale);
    DestroyBody();
}

void UnitBody::Shoot() {
    if (!Reloaded || IsDead()) return;
    FireGuns();
    Reloaded = false;
    StartCoroutine(GunReloading());
}

void UnitBody::FireGuns() {
    if (ShootModule* gun = Gun()) gun->Shoot();
}

engine::Routine UnitBody::GunReloading() {
    // The reload time is read once, when the wait is set up; a later change counts from the next
    // shot.
    co_await engine::WaitForSeconds(GetReloadSpeed());
    Reloaded = true;
}

float UnitBody::GetReloadSpeed() const {
    UpgradableValue* reload = Stat(ReloadSpeedStat);
    return reload ? reload->Value : 0.0f;
}

bool UnitBody::SetMaxHealth() {
    UpgradableValue* hp = Stat(HPStat);
    if (!hp) return false;
    hp->RecountValue();
    OnHealthRestored();
    OnPowerPickedUp.Invoke(PowerType::FullHP, 1.0f);
    OnUIStatsChanged.Invoke();
    return true;
}

bool UnitBody::Set2XDamage() {
    UpgradableValue* damage = Stat(DamageStat);
    if (!damage) return false;
    // Recounting first keeps pick-ups from stacking: a base of 20 becomes 40, and a second pick-up
    // goes back to 20 and doubles to 40 again.
    damage->RecountValue();
    float doubled = damage->Value * 2.0f;
    damage->Value = doubled;
    // The gun holds its own damage figure, so it has to be written along with the copy.
    if (ShootModule* gun = Gun()) gun->damage = doubled;
    OnPowerPickedUp.Invoke(PowerType::DoubleDamage, DoubleDamageSeconds);
    // The old timer must go, or it would end the new bonus early: pick-ups at 0 and 10 seconds
    // last until 25, not 15.
    if (doubleDamageRoutine) StopCoroutine(doubleDamageRoutine);
    doubleDamageRoutine = StartCoroutine(DoubleDamageTimer());
    return true;
}

engine::Routine UnitBody::DoubleDamageTimer() {
    co_await engine::WaitForSeconds(DoubleDamageSeconds);
    // Zero means no timer is running, so a later pick-up does not try to stop this finished one.
    doubleDamageRoutine = 0;
    UpgradableValue* damage = Stat(DamageStat);
    if (!damage) co_return;
    damage->RecountValue();
    if (ShootModule* gun = Gun()) gun->damage = damage->Value;
}

void UnitBody::Describe(engine::TypeDescriptor<UnitBody>& d) {
    d.Field("TeamNumber", &UnitBody::TeamNumber);
    d.Field("ID", &UnitBody::ID);
}

}  // namespace game
