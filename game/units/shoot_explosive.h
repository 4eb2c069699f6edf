/*
 * Declares the single-shot explosive weapon, which differs from its siblings in its reported type
 * and its Shoot.
 */
#pragma once

#include "game/units/singlegun_shoot_module.h"

namespace game {

/// One high-explosive shell ("BulletExplosive").
class ShootExplosive : public SinglegunShootModule {
public:
    game::ShootType type = game::ShootType::HighExplosive;
    game::ShootType ModuleType() const override { return type; }
    void Shoot() override;
};

}  // namespace game
