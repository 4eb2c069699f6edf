#include "game/units/particle_poolable.h"

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"

namespace game {

void ParticlePoolable::OnSpawn() {
    // A random turn so repeated effects do not look stamped.
    transform().SetRotation(static_cast<float>(engine::Random::Range(0, 360)));
    // Back after its lifetime: nothing else puts a finished effect back, and a pool whose effects
    // never came back would grow by one copy per hit.
    Poolable::OnSpawn();
}

void ParticlePoolable::Describe(engine::TypeDescriptor<ParticlePoolable>& d) { d.Base<Poolable>(); }

REGISTER_COMPONENT(ParticlePoolable);

}  // namespace game
