#include "game/units/poolable.h"

#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "game/units/controller_pool.h"

namespace game {

void Poolable::OnSpawn() { StartCoroutine(ReturnToPoolAfter(lifetime)); }

engine::Routine Poolable::ReturnToPoolAfter(float t) {
    co_await engine::WaitForSeconds(t);
    ReturnToPool();
}

void Poolable::ReturnToPool() {
    if (inPool) return;
    if (ControllerPool::Instance) {
        ControllerPool::Instance->Return(this);
        return;
    }
    // No pool to go back to (the battle is being torn down): leave the battlefield for good.
    if (auto* world = engine::Engine::Current())
        if (gameObject() && !gameObject()->IsDestroying()) world->Destroy(gameObject());
}

void Poolable::Describe(engine::TypeDescriptor<Poolable>& d) {
    d.Field("lifetime", &Poolable::lifetime);
    d.Field("ownerID", &Poolable::ownerID);
}

}  // namespace game
