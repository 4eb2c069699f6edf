#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Restarts a particle burst every time its object is enabled (pooled effects reuse one copy).
class ParticleStarter : public engine::Component {
public:
    /// The effect; the particle system on the same object when not set.
    engine::Ref<engine::ParticleSystem> p;

    /// Back to the start of the effect, playing, with 100 particles thrown out at once.
    void Restart();

    void OnEnable() override { Restart(); }
    void Start() override { Restart(); }
    const char* TypeName() const override { return "ParticleStarter"; }
    static void Describe(engine::TypeDescriptor<ParticleStarter>& d);
};

}  // namespace game
