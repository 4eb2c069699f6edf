#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/units/unit_body.h"

namespace game {

class AbstractMoveModule;
class RotateModule;
class SinglegunShootModule;
class Tank;
class TurretModule;

/// The body of a tank: a hull driven by velocity, a turret ("Turret", a TankCannonBody) with its
/// "firepoint", and one gun chosen by the definition's ShootType.
class TankBody : public UnitBody {
public:
    TankBody();
    ~TankBody() override;

    /// The private copy of the definition.
    std::shared_ptr<Tank> TankData;
    /// The gun may fire.
    bool Reloaded = true;
    /// Where shells leave the barrel: "Turret/firepoint".
    engine::Ref<engine::GameObject> firepoint;
    std::unique_ptr<AbstractMoveModule> movementModule;
    std::unique_ptr<RotateModule> rotateModule;
    std::unique_ptr<TurretModule> turretModule;
    /// Empty when the definition's ShootType has no gun: the tank cannot fire.
    std::unique_ptr<SinglegunShootModule> shootModule;

    /// Turret turning speed of player-driven tanks.
    static constexpr float PlayerTurretSpeed = 50.0f;
    /// Seconds a double-damage pick-up lasts.
    static constexpr float DoubleDamageSeconds = 15.0f;

    Unit* GetUnitData() const override;
    void SetUnitData(std::shared_ptr<Unit> data) override;
    const AbstractPoolDict& GetDict() const override;

    /// Fires if reloaded, then reloads for the copy's ReloadSpeed seconds.
    void Shoot();
    /// The reload time in seconds.
    float GetReloadSpeed() const;

    void ReduceHP(float damage, int shooterID) override;
    void CriticalReduceHP(float damage, int shooterID) override;
    void RotateGuns(engine::GameObject* target) override {}
    bool SetMaxHealth() override;
    bool Set2XDamage() override;

    void Start() override;
    const char* TypeName() const override { return "TankBody"; }
    static void Describe(engine::TypeDescriptor<TankBody>& d);

private:
    void TakeDamage(float damage, int shooterID, bool isCrit);
    void DeathCheck(int shooterID);
    engine::Routine GunReloading();
    engine::Routine DoubleDamageTimer();
    uint64_t doubleDamageRoutine = 0;
};

}  // namespace game
