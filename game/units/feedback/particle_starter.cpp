/*
 * Replays one particle system from its beginning whenever the enable or start step calls Restart.
 */
#include "game/units/feedback/particle_starter.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

namespace game {

void ParticleStarter::Describe(engine::TypeDescriptor<ParticleStarter>& d) {
    d.Field("p", &ParticleStarter::p);
}
REGISTER_COMPONENT(ParticleStarter);

void ParticleStarter::Restart() {
    // The result is kept in p, so the lookup repeats only while p is empty.
    if (!p) p = gameObject()->GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = p.Get();
    if (!system) return;
    system->time = 0.0f;
    system->Play();
    system->Emit(100);
    engine::Debug::Log("Play");
}

}  // namespace game
