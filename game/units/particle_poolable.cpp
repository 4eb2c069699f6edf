#include "game/units/particle_poolable.h"

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"

namespace game {

void ParticlePoolable::OnSpawn() {
    // A random turn so repeated effects do not look stamped; the authored effect decides how it
    // stops, so no timed return is started here.
    transform().SetRotation(static_cast<float>(engine::Random::Range(0, 360)));
}

void ParticlePoolable::Describe(engine::TypeDescriptor<ParticlePoolable>& d) { d.Base<Poolable>(); }

REGISTER_COMPONENT(ParticlePoolable);

}  // namespace game
