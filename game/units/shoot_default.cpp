/*
 * Fires a single default bullet from the fire point, then plays the tank gun sound there.
 */
#include "game/units/shoot_default.h"

#include "engine/scene/game_object.h"
#include "game/units/controller_pool.h"

namespace game {

void ShootDefault::Shoot() {
    ShootOne(firepoint.Get(), ControllerPool::BulletDefault);
    PlayShotSound(firepoint.Get(), "ShootTankDefault");
}

}  // namespace game
