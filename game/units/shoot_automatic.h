#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/units/singlegun_shoot_module.h"

namespace game {

/// A burst weapon: bulletAmount projectiles, one every shootSpeed seconds of game time, each
/// from the fire point as it stands at that moment; the sound plays once per burst. The burst
/// steps run on the delayed-action runner and end when the fire point is gone.
class ShootAutomatic : public SinglegunShootModule {
public:
    ShootAutomatic();
    ~ShootAutomatic() override;

    game::ShootType type = game::ShootType::Automatic;
    /// Projectiles left in the running burst.
    int unshootQueue = 0;

    /// Seconds between burst steps.
    virtual float shootSpeed() const { return 0.2f; }
    virtual int bulletAmount() const { return 4; }
    /// Field name of the burst's sound in the sounds container.
    virtual std::string_view audio() const { return "ShootTankMachineGun"; }

    game::ShootType ModuleType() const override { return type; }
    void Shoot() override;

private:
    void BurstStep();
    /// Shared with the scheduled steps so a step after the module is gone does nothing.
    std::shared_ptr<ShootAutomatic*> self;
};

/// The soldiers' machine gun: 8 projectiles 0.12 s apart.
class ShootMachineGun : public ShootAutomatic {
public:
    ShootMachineGun() { type = game::ShootType::MachineGun; }
    float shootSpeed() const override { return 0.12f; }
    int bulletAmount() const override { return 8; }
    std::string_view audio() const override { return "ShootSoldierMachineGun"; }
};

}  // namespace game
