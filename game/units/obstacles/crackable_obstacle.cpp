/*
 * Breaks an obstacle in two stages. The first hit swaps in the cracked sprite, and each hit before
 * the fall starts a FallLater coroutine. The first of these to finish its wait sets fallen, leaves
 * smoke and takes the obstacle down.
 */
#include "game/units/obstacles/crackable_obstacle.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_codec.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/units/controller_pool.h"
#include "game/units/obstacles/obstacle_fall.h"

namespace game {

void CrackableObstacle::ObstacleDestroy(int) {
    if (fallen) return;
    if (!isCracked) {
        isCracked = true;
        // With no cracked sprite set, the obstacle keeps its look but still falls.
        if (!cracked.IsEmpty())
            if (auto* renderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
                renderer->sprite = cracked;
    }
    StartCoroutine(FallLater());
}

engine::Routine CrackableObstacle::FallLater() {
    co_await engine::WaitForSeconds(FallDelay);
    // Several hits within FallDelay leave several routines waiting; the later ones stop here, so
    // there is one smoke and one takedown.
    if (fallen) co_return;
    fallen = true;
    // Dust where it stood, from the pool like every short-lived effect.
    if (ControllerPool* pool = ControllerPool::Instance)
        pool->Spawn(ControllerPool::Smoke, transform().GetPosition(), transform().GetRotation(), 0);
    TakeDownObstacle(gameObject());
}

void CrackableObstacle::Describe(engine::TypeDescriptor<CrackableObstacle>& d) {
    d.Field("cracked", &CrackableObstacle::cracked);
}

REGISTER_COMPONENT(CrackableObstacle);

}  // namespace game
