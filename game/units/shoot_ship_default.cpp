/*
 * Fires a ship's broadside. Setup stores the fire points and sizes the volley buffer; Shoot
 * refills that buffer, then has its projectiles ignore each other.
 */
#include "game/units/shoot_ship_default.h"

#include "engine/scene/game_object.h"
#include "game/units/controller_pool.h"
#include "game/units/volley.h"

namespace game {

void ShootShipDefault::Setup(const std::vector<engine::GameObject*>& firepoints_, int ID_, float damage_,
                             int TeamNumber_,
                             const std::vector<engine::Ref<engine::Collider2D>>* colliders_) {
    MultigunShootModule::Setup(firepoints_, ID_, damage_, TeamNumber_, colliders_);
    defaultFirepoint = firepoints.empty() ? engine::Ref<engine::GameObject>() : firepoints.front();
    volley.reserve(firepoints.size());
}

void ShootShipDefault::Shoot() {
    volley.clear();
    for (auto& f : firepoints) {
        // ShootOne gives none for a lost fire point, so volley can hold nulls, one entry per fire
        // point.
        volley.push_back(ShootOne(f.Get(), ControllerPool::BulletDefault));
        PlayShotSound(f.Get(), "ShootShipDefault");
    }
    KeepVolleyApart(volley);
}

}  // namespace game
