#pragma once

#include "game/units/singlegun_shoot_module.h"

namespace game {

/// The shotgun: shotCount pellets, each turned by its own whole number of degrees in [-15, 15),
/// each with the full damage.
class ShootSplash : public SinglegunShootModule {
public:
    game::ShootType type = game::ShootType::Shotgun;
    int shotCount = 7;
    game::ShootType ModuleType() const override { return type; }
    void Shoot() override;
};

}  // namespace game
