#pragma once

#include <memory>

#include "engine/core/object.h"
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
    /// Where shells leave the barrel: "Turret/firepoint".
    engine::Ref<engine::GameObject> firepoint;
    std::unique_ptr<AbstractMoveModule> movementModule;
    std::unique_ptr<RotateModule> rotateModule;
    std::unique_ptr<TurretModule> turretModule;
    /// Empty when the definition's ShootType has no gun: the tank cannot fire.
    std::unique_ptr<SinglegunShootModule> shootModule;

    /// Turret turning speed of player-driven tanks.
    static constexpr float PlayerTurretSpeed = 50.0f;

    Unit* GetUnitData() const override;
    void SetUnitData(std::shared_ptr<Unit> data) override;
    const AbstractPoolDict& GetDict() const override;

    void Start() override;
    const char* TypeName() const override { return "TankBody"; }
    static void Describe(engine::TypeDescriptor<TankBody>& d);

protected:
    ShootModule* Gun() const override;
};

}  // namespace game
