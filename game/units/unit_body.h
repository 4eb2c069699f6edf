#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/event.h"
#include "game/units/health_state.h"
#include "game/units/power_type.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

class AbstractPoolDict;
class ControlType;
class ShootModule;
class Unit;
class UpgradableValue;

/// The in-battle body of a unit: team, identity, driver, health and death. Projectiles, hazards,
/// power-ups, the battle manager and drivers affect a unit only through this interface.
///
/// The rules every kind shares live here once: a hit lowers the definition copy's HP and shows
/// its number, a body whose HP ran out dies with an explosion, firing waits for the reload, and
/// the full-health and double-damage pick-ups act on the copy and the gun. A kind supplies its
/// gun (Gun) and overrides only what it does differently.
///
/// A factory fills TeamNumber, ID, OpponentTeamsNumbers, the definition copy and Control right
/// after creating the body and before its first frame.
class UnitBody : public engine::Component {
public:
    UnitBody();
    ~UnitBody() override;

    /// Every body that exists now, in no particular order, active or not: a per-frame look at the
    /// units costs a walk over these instead of over every component of the world.
    static const std::vector<UnitBody*>& AllBodies();

    /// Index of the body's team in the battle manager's team list; -1 until the factory sets it.
    int TeamNumber = -1;
    /// Identity within the battle (from 1); projectiles carry it as their owner.
    int ID = 0;
    /// The driver on the same scene object.
    engine::Ref<ControlType> Control;
    /// Every team this body may hit.
    std::vector<int> OpponentTeamsNumbers;
    /// Kills credited to this body by the battle manager.
    int Kills = 0;
    /// Colliders of the body's own scene object, gathered before the first frame; projectiles of
    /// its gun ignore the first one.
    std::vector<engine::Ref<engine::Collider2D>> BodyColliders;
    engine::Ref<engine::Rigidbody2D> rb;
    /// The gun may fire.
    bool Reloaded = true;

    /// Seconds a double-damage pick-up lasts.
    static constexpr float DoubleDamageSeconds = 15.0f;

    /// Health or another shown value changed.
    engine::Event<> OnUIStatsChanged;
    /// Damage taken, with the amount.
    engine::Event<float> OnDamageReceived;
    /// A power-up took effect, with its duration in seconds.
    engine::Event<PowerType, float> OnPowerPickedUp;
    /// The battle manager credited this body with a kill.
    engine::Event<> OnKillCredited;

    /// The body's private copy of its definition (never the collection's record).
    virtual Unit* GetUnitData() const = 0;
    /// Takes a copy made for this body; a copy of the wrong kind is refused (left unset).
    virtual void SetUnitData(std::shared_ptr<Unit> data) = 0;
    /// The pool names of the body's kind.
    virtual const AbstractPoolDict& GetDict() const = 0;

    /// Before the first frame: gathers colliders and the physics body, registers with the team.
    /// Kinds extend it and call this first.
    void Start() override;
    /// Leaves the team list.
    void OnDestroy() override;

    /// A normal hit; damage is final, shooterID is credited if the hit kills.
    virtual void ReduceHP(float damage, int shooterID);
    /// A critical hit (already doubled by the projectile).
    virtual void CriticalReduceHP(float damage, int shooterID);
    /// Bosses aim their own guns; the other kinds do nothing.
    virtual void RotateGuns(engine::GameObject* target) {}
    /// Full-health pick-up: the copy's HP back to its upgraded value; true when used up.
    virtual bool SetMaxHealth();
    /// Double-damage pick-up: the copy's damage doubled for DoubleDamageSeconds; true when used up.
    virtual bool Set2XDamage();

    /// Fires if reloaded, then reloads for GetReloadSpeed() seconds.
    void Shoot();
    /// The reload time in seconds: the copy's ReloadSpeed (0 without a copy).
    virtual float GetReloadSpeed() const;

    /// Shows a floating damage number from the pool at the body's position.
    void ShowDamagePopup(int damage, bool isCrit);

    /// True once the body's health ran out; it takes no more hits and gives no second credit
    /// while its scene object waits for the end of the frame to go.
    bool IsDead() const { return dead; }

    static void Describe(engine::TypeDescriptor<UnitBody>& d);

protected:
    /// Explosion size of a dying tank or soldier.
    static constexpr float DeathExplosionScale = 1.5f;

    /// The kind's gun, or nullptr when it has none.
    virtual ShootModule* Gun() const { return nullptr; }
    /// One shot or volley; reloading is handled by Shoot. By default the gun fires.
    virtual void FireGuns();
    /// Called after a full-health pick-up restored the copy's HP, before anyone is told.
    virtual void OnHealthRestored() {}
    /// After a hit: dies when the copy's HP ran out. Kinds with damage looks extend it.
    virtual void DeathCheck(int shooterID);

    /// The common hit: the copy's HP goes down, the listeners and the damage number are told,
    /// then DeathCheck. A body already dead this frame takes no more hits: no second credit,
    /// no second explosion.
    void TakeDamage(float damage, int shooterID, bool isCrit);
    /// The common death: the kill credit and leaving the team. Answers false when the body had
    /// died already.
    bool Die(int shooterID);
    /// An explosion from the pool where the body stands, scaled by scale.
    void Explode(float scale);
    /// Destroys the body's scene object at the end of the frame.
    void DestroyBody();
    /// Leaves the team list at once (also done when destroyed; a second call changes nothing).
    void LeaveTeam();

private:
    engine::Routine GunReloading();
    engine::Routine DoubleDamageTimer();
    /// The copy's value at index of GetUpgradableValues (HP 0, Damage 1, ReloadSpeed 4), or nullptr.
    UpgradableValue* Stat(size_t index) const;
    bool dead = false;
    bool registered = false;
    uint64_t doubleDamageRoutine = 0;
};

}  // namespace game
