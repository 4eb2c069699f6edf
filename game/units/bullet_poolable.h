#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/units/poolable.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// A projectile: flies straight along its facing, and at its first solid contact harms an
/// enemy body (with the shooter's id, critical 1 time in 9), breaks what is destroyable, shows
/// its hit effect and goes back to the pool.
class BulletPoolable : public Poolable {
public:
    /// Set by the pool from the shoot module, then varied by ±10 % at spawn.
    float damage = 50.0f;
    /// Team of the shooter.
    int TeamNumber = 0;
    /// World units per second.
    int speed = 10;
    engine::Ref<engine::Rigidbody2D> rb;
    bool isCrit = false;

    /// Pool name of the hit effect.
    virtual std::string Effect() const;
    virtual engine::Vector2 EffectScale() const;

    /// Makes this projectile pass through the shooter's collider until it goes back to the pool
    /// (a pooled projectile must not keep ignoring its previous shooter).
    void IgnoreShooter(engine::Collider2D* shooterCollider);

    void Awake() override;
    void OnSpawn() override;
    void ReturnToPool() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    const char* TypeName() const override { return "BulletPoolable"; }
    static void Describe(engine::TypeDescriptor<BulletPoolable>& d);

protected:
    /// What a contact does; the explosive shell replaces it.
    virtual void OnHit(engine::GameObject* other);
    /// Harms the body of other when it is an enemy that is not the shooter.
    void Harm(engine::GameObject* other);
    /// The first collider of this projectile, or none.
    engine::Collider2D* OwnCollider() const;

private:
    void ClearIgnore();
    engine::Ref<engine::Collider2D> ignoredCollider;
};

}  // namespace game
