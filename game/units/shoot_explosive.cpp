/*
 * Fires a single explosive bullet from the fire point, then plays its own sound there.
 */
#include "game/units/shoot_explosive.h"

#include "engine/scene/game_object.h"
#include "game/units/controller_pool.h"

namespace game {

void ShootExplosive::Shoot() {
    ShootOne(firepoint.Get(), ControllerPool::BulletExplosive);
    PlayShotSound(firepoint.Get(), "ShootTankExplosive");
}

}  // namespace game
