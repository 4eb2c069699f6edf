/*
 * Builds the object a sunk ship leaves, hands it out and takes it back. Take prefers a pooled copy
 * and otherwise adopts a fresh one into the running world. ReturnToPool mirrors that split, using
 * poolTag to tell the two kinds apart.
 */
#include "game/units/ship_wreck.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/units/controller_pool.h"

namespace game {

void ShipWreck::Describe(engine::TypeDescriptor<ShipWreck>& d) { d.Base<Poolable>(); }
REGISTER_COMPONENT(ShipWreck);

std::unique_ptr<engine::GameObject> ShipWreck::MakeDetached() {
    std::unique_ptr<engine::GameObject> wreck = engine::GameObject::Create("Skeleton");
    auto* picture = wreck->AddComponent<engine::SpriteRenderer>();
    picture->sprite.path.reserve(PathRoom);
    wreck->AddComponent<ShipWreck>();
    return wreck;
}

void ShipWreck::PreparePool() {
    ControllerPool* pool = ControllerPool::Instance;
    // An existing pool is left alone, so Take can call this before each spawn at the cost of one
    // lookup.
    if (!pool || pool->HasPool(PoolName)) return;
    pool->AddPool(PoolName, &ShipWreck::MakeDetached, PreparedCopies);
}

void ShipWreck::ReturnToPool() {
    // An empty tag means the wreck was not handed out by a pool, so it is destroyed instead.
    if (!poolTag.empty()) {
        Poolable::ReturnToPool();
        return;
    }
    if (auto* world = engine::Engine::Current())
        if (gameObject() && !gameObject()->IsDestroying()) world->Destroy(gameObject());
}

engine::GameObject* ShipWreck::Take(engine::Vector2 position, float rotation) {
    if (ControllerPool* pool = ControllerPool::Instance) {
        PreparePool();
        // When Spawn yields nothing, control falls through to the unpooled path below.
        if (engine::GameObject* wreck = pool->Spawn(PoolName, position, rotation, 0)) return wreck;
    }
    // No pool (a scene being torn down, a bare test world): a wreck of its own, as before pooling.
    engine::Engine* world = engine::Engine::Current();
    if (!world) return nullptr;
    engine::GameObject* wreck = world->Adopt(MakeDetached());
    wreck->transform.SetPosition(position);
    wreck->transform.SetRotation(rotation);
    return wreck;
}

}  // namespace game
