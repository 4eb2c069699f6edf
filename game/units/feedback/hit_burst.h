#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

class UnitBody;

/// Sparks from a unit when it is hit: each damage the unit's body takes switches the burst child
/// off and on again, so its ParticleStarter throws a fresh burst. Only looks; no rule depends on it.
class HitBurst : public engine::Component {
public:
    /// The child with the particle system and its ParticleStarter; hidden at rest.
    engine::Ref<engine::GameObject> burst;

    /// One burst now.
    void Play();

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "HitBurst"; }
    static void Describe(engine::TypeDescriptor<HitBurst>& d);

private:
    engine::Ref<UnitBody> body;
    int token = 0;
};

}  // namespace game
