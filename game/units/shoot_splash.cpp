#include "game/units/shoot_splash.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"
#include "game/units/controller_pool.h"

namespace game {

void ShootSplash::Shoot() {
    std::vector<engine::Collider2D*> volley;
    for (int i = 0; i < shotCount; ++i)
        if (engine::GameObject* pellet = ShootOne(firepoint.Get(), ControllerPool::BulletShotgun,
                                                  static_cast<float>(engine::Random::Range(-15, 15))))
            if (auto* c = pellet->GetComponent<engine::Collider2D>()) volley.push_back(c);
    // The pellets leave the muzzle together, one on top of the other: were they to meet, every
    // one would end at the muzzle on its neighbour. Pooled pellets keep ignoring each other.
    for (size_t a = 0; a < volley.size(); ++a)
        for (size_t b = a + 1; b < volley.size(); ++b)
            engine::Physics2D::IgnoreCollision(volley[a], volley[b], true);
    PlayShotSound(firepoint.Get(), "ShootTankShotgun");
}

}  // namespace game
