/*
 * Declares the single-shot sniper weapon, which sets its own reported type and its own Shoot.
 */
#pragma once

#include "game/units/singlegun_shoot_module.h"

namespace game {

/// One "BulletSniper".
class ShootSniper : public SinglegunShootModule {
public:
    game::ShootType type = game::ShootType::Sniper;
    game::ShootType ModuleType() const override { return type; }
    void Shoot() override;
};

}  // namespace game
