#include "game/units/shoot_splash.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "game/units/controller_pool.h"

namespace game {

void ShootSplash::Shoot() {
    for (int i = 0; i < shotCount; ++i)
        ShootOne(firepoint.Get(), ControllerPool::BulletShotgun,
                 static_cast<float>(engine::Random::Range(-15, 15)));
    PlayShotSound(firepoint.Get(), "ShootTankShotgun");
}

}  // namespace game
