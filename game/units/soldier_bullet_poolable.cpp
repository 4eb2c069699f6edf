/*
 * Gives a soldier's bullet the hit effect named in the soldier pool dictionary, at 0.3 of full
 * scale, and inherits the rest of its behaviour.
 */
#include "game/units/soldier_bullet_poolable.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/units/pool_dict.h"

namespace game {

std::string SoldierBulletPoolable::Effect() const { return PoolDict::soldier.Hit; }

engine::Vector2 SoldierBulletPoolable::EffectScale() const { return {0.3f, 0.3f}; }

void SoldierBulletPoolable::Describe(engine::TypeDescriptor<SoldierBulletPoolable>& d) {
    d.Base<BulletPoolable>();
}

REGISTER_COMPONENT(SoldierBulletPoolable);

}  // namespace game
