#pragma once

#include <memory>

#include "engine/core/object.h"
#include "game/units/boss/boss_body.h"
#include "game/units/shoot_type.h"

namespace game {

class AbstractMoveModule;
class RotateModule;
class SinglegunShootModule;

/// The soldier boss: one big soldier turned by torque like a tank's hull, with one gun of an
/// authored shoot type whose projectiles always carry 15 damage.
class SoldierBossBody : public BossBody {
public:
    SoldierBossBody();
    ~SoldierBossBody() override;

    /// Turn rate (see RotateModule).
    float RotationSpeed = 1.0f;
    /// Where projectiles leave the gun; "Gun/firepoint" when not set.
    engine::Ref<engine::GameObject> firepoint;
    /// The gun's kind.
    game::ShootType shootType = game::ShootType::Automatic;
    std::unique_ptr<RotateModule> rotateModule;
    std::unique_ptr<AbstractMoveModule> movementModule;
    std::unique_ptr<SinglegunShootModule> shootModule;

    /// The damage of every projectile of the boss's gun; the boss's Damage field is not used.
    static constexpr float GunDamage = 15.0f;

    const AbstractPoolDict& GetDict() const override;
    /// The whole boss turns through rotateModule; no gun turns apart.
    void RotateGuns(engine::GameObject* target) override {}

    const char* TypeName() const override { return "SoldierBossBody"; }
    static void Describe(engine::TypeDescriptor<SoldierBossBody>& d);

protected:
    void FireGuns() override;
    void SetUpKind() override;
};

}  // namespace game
