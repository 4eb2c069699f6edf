#include "game/units/particle_poolable.h"

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"

namespace game {

void ParticlePoolable::OnSpawn() {
    // A random turn so repeated effects do not look stamped.
    transform().SetRotation(static_cast<float>(engine::Random::Range(0, 360)));
    // The authored lifetime is how long the effect shows; nothing else puts it back, and an
    // effect that never went back would make the pool grow with every hit.
    StartCoroutine(ReturnToPoolAfter(lifetime));
}

void ParticlePoolable::Describe(engine::TypeDescriptor<ParticlePoolable>& d) { d.Base<Poolable>(); }

REGISTER_COMPONENT(ParticlePoolable);

}  // namespace game
