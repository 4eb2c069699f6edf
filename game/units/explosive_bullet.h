#pragma once

#include "game/units/bullet_poolable.h"

namespace game {

/// A high-explosive shell: at its first contact it bursts, harming every unit in its radius
/// (allies and the shooter too) with a falloff towards the rim and pushing physics bodies away.
class ExplosiveBullet : public BulletPoolable {
public:
    /// World units.
    float ExplosionRadius = 1.5f;
    float ExplosionForce = 2.0f;
    bool IsExplodingNow = false;

    /// 1 at the centre, 0 at the rim: |1 − d² / r²|.
    static float Falloff(float distance, float radius);

    /// Bursts where it is (once): the explosion effect, the blast, then back to the pool.
    void Explode();

    void OnSpawn() override;
    const char* TypeName() const override { return "ExplosiveBullet"; }
    static void Describe(engine::TypeDescriptor<ExplosiveBullet>& d);

protected:
    void OnHit(engine::GameObject* other) override;
};

}  // namespace game
