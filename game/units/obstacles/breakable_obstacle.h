#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/units/i_destroyable.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Glass: a trigger that shatters when a projectile passes through it (the projectile flies on),
/// scattering its shards and playing one of the glass sounds.
class BreakableObstacle : public engine::Component, public IDestroyable {
public:
    /// The shards (authored); they stay behind and play out when the glass is gone.
    engine::Ref<engine::ParticleSystem> particles;

    /// Breaks the glass; a second call (a second shell in the same frame) does nothing.
    void ObstacleDestroy(int shooterID) override;
    bool IsBroken() const { return broken; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    const char* TypeName() const override { return "BreakableObstacle"; }
    static void Describe(engine::TypeDescriptor<BreakableObstacle>& d);

private:
    void ScatterShards();
    bool broken = false;
};

}  // namespace game
