/*
 * Shatters a pane once, whether a projectile enters its trigger or other code calls
 * ObstacleDestroy directly. The broken flag lets the first call through, which releases the
 * shards, plays a random glass sound and takes the object down. The shards must be released before
 * the takedown, because they may hang below the object.
 */
#include "game/units/obstacles/breakable_obstacle.h"

#include <array>

#include "engine/physics/collider_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/runtime/ranger.h"
#include "game/runtime/sounds_container.h"
#include "game/units/bullet_poolable.h"
#include "game/units/controller_pool.h"
#include "game/units/obstacles/obstacle_fall.h"

namespace game {

void BreakableObstacle::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()) return;
    auto* projectile = other->gameObject()->GetComponent<BulletPoolable>();
    // A projectile already back in the pool can no longer break the glass.
    if (!projectile || projectile->IsInPool()) return;
    ObstacleDestroy(projectile->ownerID);
}

void BreakableObstacle::ObstacleDestroy(int) {
    if (broken) return;
    // Set before any effect starts, so a call arriving during the break returns at once.
    broken = true;
    ScatterShards();
    // Without a sounds container or a pool the glass breaks silently, but it is still taken down.
    if (SoundsContainer* sounds = SoundsContainer::Instance())
        if (ControllerPool* pool = ControllerPool::Instance) {
            const std::array<SoundsContainer::Clip, 3> clips{sounds->glassBreak1, sounds->glassBreak2,
                                                             sounds->glassBreak3};
            pool->PlaySound(Varnok::Ranger::Choose(std::span<const SoundsContainer::Clip>(clips)),
                            transform().GetPosition(), 1.0f, ControllerPool::Sound);
        }
    TakeDownObstacle(gameObject());
}

void BreakableObstacle::ScatterShards() {
    engine::ParticleSystem* shards = particles.Get();
    if (!shards) return;
    engine::GameObject* holder = shards->gameObject();
    // Shards on the glass's own object would go with it; a child is left behind until they land.
    if (holder != gameObject()) holder->SetParent(nullptr, true);
    shards->Play();
    if (holder == gameObject()) return;
    if (auto* world = engine::Engine::Current()) {
        float longest = shards->duration;
        // A shard thrown out at the very end of duration still needs its own lifetime: 1 second
        // plus 0.5 keeps the holder for 1.5 seconds.
        longest += shards->startLifetime.y;
        world->Destroy(holder, longest);
    }
}

void BreakableObstacle::Describe(engine::TypeDescriptor<BreakableObstacle>& d) {
    d.Field("particles", &BreakableObstacle::particles);
}

REGISTER_COMPONENT(BreakableObstacle);

}  // namespace game
