#pragma once

#include "game/units/singlegun_shoot_module.h"

namespace game {

/// One "Bullet" along the barrel.
class ShootDefault : public SinglegunShootModule {
public:
    game::ShootType type = game::ShootType::Default;
    game::ShootType ModuleType() const override { return type; }
    void Shoot() override;
};

}  // namespace game
