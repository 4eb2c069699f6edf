/*
 * Carries one pooled projectile from launch to its first contact. The pool places it and writes
 * its damage, owner and team before OnSpawn, which varies the damage and turns the facing into
 * velocity. A collision then goes through OnHit, which deals the harm, shows the effect and ends
 * in ReturnToPool. The collider ignored for the shooter is remembered in between, so that the
 * return can undo it.
 */
#include "game/units/bullet_poolable.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "game/runtime/ranger.h"
#include "game/units/battlefield_tally.h"
#include "game/units/controller_pool.h"
#include "game/units/i_destroyable.h"
#include "game/units/pool_dict.h"
#include "game/units/unit_body.h"
#include "game/units/unit_hooks.h"

namespace game {

std::string BulletPoolable::Effect() const { return PoolDict::soldier.Smoke; }

engine::Vector2 BulletPoolable::EffectScale() const { return {0.75f, 0.75f}; }

void BulletPoolable::Awake() {
    rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    transform().localRotation = 0.0f;
}

void BulletPoolable::OnSpawn() {
    BattlefieldTally::ShotsFired += 1;
    // Overwrites the base value in place: 10 becomes something from 9 to 11. The pool must write a
    // fresh damage before each launch, or the variations would compound.
    damage = engine::Random::Range(0.9f * damage, 1.1f * damage);
    // The facing is read once here, so the rotation has to be set before OnSpawn.
    if (auto* body = rb.Get()) body->SetVelocity(transform().Up() * static_cast<float>(speed));
    isCrit = Varnok::Ranger::Chance(1.0f, 9.0f);
    // A reused copy has just jumped from where it last ended; old trail points would draw a streak
    // across the scene.
    if (auto* trail = gameObject()->GetComponent<engine::TrailRenderer>()) trail->Clear();
    Poolable::OnSpawn();
}

void BulletPoolable::IgnoreShooter(engine::Collider2D* shooterCollider) {
    // Only one ignored collider is remembered, so the former pair is restored before a new one
    // replaces it.
    ClearIgnore();
    engine::Collider2D* own = OwnCollider();
    if (!own || !shooterCollider) return;
    engine::Physics2D::IgnoreCollision(own, shooterCollider, true);
    ignoredCollider = shooterCollider;
}

void BulletPoolable::ClearIgnore() {
    // The reference may be empty, as when the shooter is already gone; then there is no pair to
    // restore.
    if (engine::Collider2D* shooter = ignoredCollider.Get())
        if (engine::Collider2D* own = OwnCollider()) engine::Physics2D::IgnoreCollision(own, shooter, false);
    ignoredCollider.Reset();
}

engine::Collider2D* BulletPoolable::OwnCollider() const {
    return gameObject()->GetComponent<engine::Collider2D>();
}

void BulletPoolable::ReturnToPool() {
    if (IsInPool()) return;
    ClearIgnore();
    if (auto* body = rb.Get()) body->SetVelocity({0, 0});
    Poolable::ReturnToPool();
}

void BulletPoolable::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider) OnHit(collision.collider->gameObject());
}

void BulletPoolable::Harm(engine::GameObject* other) {
    // A unit's collider may sit on a child of the body's object.
    UnitBody* body = other->GetComponentInParent<UnitBody>();
    // The shooter's own body is spared, and while no IsEnemy hook is set nobody is harmed.
    if (!body || body->ID == ownerID || !UnitHooks::IsEnemy ||
        !UnitHooks::IsEnemy(TeamNumber, body->TeamNumber))
        return;
    BattlefieldTally::UnitsHit += 1;
    if (isCrit)
        body->CriticalReduceHP(2.0f * damage, ownerID);
    else
        body->ReduceHP(damage, ownerID);
}

void BulletPoolable::OnHit(engine::GameObject* other) {
    // Only the first contact counts; a projectile already back in the pool ignores the rest.
    if (IsInPool() || !other) return;
    Harm(other);
    if (auto* obstacle = other->GetComponent<IDestroyable>()) obstacle->ObstacleDestroy(ownerID);
    // Without a pool only the effect is lost; the harm is done and the projectile still goes back.
    if (ControllerPool* pool = ControllerPool::Instance)
        if (engine::GameObject* effect =
                pool->Spawn(Effect(), transform().GetPosition(), transform().GetRotation(), 0)) {
            // Effects are pooled too and may carry the scale of an earlier use, so it is set on
            // every hit.
            engine::Vector2 s = EffectScale();
            effect->transform.localScale = s;
        }
    ReturnToPool();
}

void BulletPoolable::Describe(engine::TypeDescriptor<BulletPoolable>& d) {
    d.Base<Poolable>();
    d.Field("damage", &BulletPoolable::damage);
    d.Field("speed", &BulletPoolable::speed);
}

REGISTER_COMPONENT(BulletPoolable);

}  // namespace game
