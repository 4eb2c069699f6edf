#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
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
class Unit;

/// The in-battle body of a unit: team, identity, driver, health and death. Projectiles, hazards,
/// power-ups, the battle manager and drivers affect a unit only through this interface.
///
/// A factory fills TeamNumber, ID, OpponentTeamsNumbers, the definition copy and Control right
/// after creating the body and before its first frame.
class UnitBody : public engine::Component {
public:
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
    virtual void ReduceHP(float damage, int shooterID) = 0;
    /// A critical hit (already doubled by the projectile).
    virtual void CriticalReduceHP(float damage, int shooterID) = 0;
    /// Bosses aim their own guns; the other kinds do nothing.
    virtual void RotateGuns(engine::GameObject* target) = 0;
    /// Full-health pick-up; true when used up.
    virtual bool SetMaxHealth() = 0;
    /// Double-damage pick-up; true when used up.
    virtual bool Set2XDamage() = 0;

    /// Shows a floating damage number from the pool at the body's position.
    void ShowDamagePopup(int damage, bool isCrit);

    /// True once the body's health ran out; it takes no more hits and gives no second credit
    /// while its scene object waits for the end of the frame to go.
    bool IsDead() const { return dead; }

    static void Describe(engine::TypeDescriptor<UnitBody>& d);

protected:
    /// The common death: the kill credit, leaving the team, then the destruction of the scene
    /// object at the end of the frame. Answers false when the body had died already.
    bool Die(int shooterID);
    /// Leaves the team list at once (also done when destroyed; a second call changes nothing).
    void LeaveTeam();

private:
    bool dead = false;
    bool registered = false;
};

}  // namespace game
