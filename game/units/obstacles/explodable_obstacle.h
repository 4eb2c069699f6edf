#pragma once

#include <cstddef>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/units/i_destroyable.h"

namespace engine {
class Collider2D;
}

namespace game {

/// A barrel: when hit it explodes once, pushing and harming everything within its radius (no
/// team check, the shooter credited with the kills) and setting off the barrels there, which
/// credit nobody.
class ExplodableObstacle : public engine::Component, public IDestroyable {
public:
    /// World units.
    float ExplosionRadius = 1.0f;
    /// Force at the centre, scaled by the offset and the falloff.
    float ExplosionForce = 2.0f;
    /// Damage at the centre, scaled by the falloff.
    float Damage = 25.0f;
    /// Set at the first hit; a barrel set off again (by its own blast, a neighbour or a second
    /// shell in the same frame) does nothing, so every chain ends.
    bool IsExplodingNow = false;

    /// The falloff at distance d: |1 - d² / r²|.
    static float Falloff(float distance, float radius);

    ExplodableObstacle();

    void ObstacleDestroy(int shooterID) override;

    const char* TypeName() const override { return "ExplodableObstacle"; }
    static void Describe(engine::TypeDescriptor<ExplodableObstacle>& d);

private:
    /// What the blast reaches, kept with the barrel (each barrel of a chain has its own), with
    /// room for a crowd made when the barrel is, so going off allocates nothing.
    static constexpr size_t ReachRoom = 32;
    std::vector<engine::Collider2D*> inReach;
};

}  // namespace game
