#pragma once

#include "game/units/bullet_poolable.h"

namespace game {

/// A soldier's projectile: the same, with the small "Hit" effect.
class SoldierBulletPoolable : public BulletPoolable {
public:
    std::string Effect() const override;
    engine::Vector2 EffectScale() const override;
    const char* TypeName() const override { return "SoldierBulletPoolable"; }
    static void Describe(engine::TypeDescriptor<SoldierBulletPoolable>& d);
};

}  // namespace game
