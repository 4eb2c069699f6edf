#pragma once

#include "game/units/poolable.h"

namespace game {

/// A particle effect (explosion, smoke, hit): turned at random on spawn, back to the pool after
/// its lifetime (2 s unless the template says otherwise).
class ParticlePoolable : public Poolable {
public:
    void OnSpawn() override;
    const char* TypeName() const override { return "ParticlePoolable"; }
    static void Describe(engine::TypeDescriptor<ParticlePoolable>& d);
};

}  // namespace game
