/*
 * Fires a single sniper bullet from the fire point, then plays the sniper rifle sound there.
 */
#include "game/units/shoot_sniper.h"

#include "engine/scene/game_object.h"
#include "game/units/controller_pool.h"

namespace game {

void ShootSniper::Shoot() {
    ShootOne(firepoint.Get(), ControllerPool::BulletSniper);
    PlayShotSound(firepoint.Get(), "ShootSoldierSniperRifle");
}

}  // namespace game
