#include "game/units/explosive_bullet.h"

#include <cmath>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/units/battlefield_tally.h"
#include "game/units/controller_pool.h"
#include "game/units/i_destroyable.h"
#include "game/units/unit_body.h"

namespace game {

float ExplosiveBullet::Falloff(float distance, float radius) {
    return std::fabs(1.0f - (distance * distance) / (radius * radius));
}

void ExplosiveBullet::OnSpawn() {
    IsExplodingNow = false;
    BulletPoolable::OnSpawn();
}

void ExplosiveBullet::OnHit(engine::GameObject* other) {
    if (IsInPool()) return;
    Explode();
}

void ExplosiveBullet::Explode() {
    if (IsExplodingNow) return;
    IsExplodingNow = true;
    engine::Vector2 centre = transform().GetPosition();
    if (ControllerPool* pool = ControllerPool::Instance)
        pool->Spawn(ControllerPool::Explosion, centre, transform().GetRotation(), 0);
    // No team check: a shell bursting by its own tank or an ally harms them too, once per collider
    // inside the radius.
    // Triggers too: glass is a trigger, and the blast breaks it like every destroyable thing.
    engine::ContactFilter2D withTriggers;
    withTriggers.useTriggers = true;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(centre, ExplosionRadius, withTriggers)) {
        if (!c) continue;
        engine::GameObject* hit = c->gameObject();
        if (!hit || hit == gameObject()) continue;
        if (auto* obstacle = hit->GetComponent<IDestroyable>()) {
            obstacle->ObstacleDestroy(0);
            continue;
        }
        if (c->isTrigger()) continue;
        engine::Vector2 d = hit->transform.GetPosition() - centre;
        float f = Falloff(d.Magnitude(), ExplosionRadius);
        if (auto* body = hit->GetComponent<engine::Rigidbody2D>()) body->AddForce(d * f * ExplosionForce);
        if (auto* unit = hit->GetComponent<UnitBody>()) {
            BattlefieldTally::UnitsHit += 1;
            unit->ReduceHP(f * damage, ownerID);
        }
    }
    // Back to the pool rather than destroyed, so shells are never made per shot.
    ReturnToPool();
}

void ExplosiveBullet::Describe(engine::TypeDescriptor<ExplosiveBullet>& d) {
    d.Base<BulletPoolable>();
    d.Field("ExplosionRadius", &ExplosiveBullet::ExplosionRadius);
    d.Field("ExplosionForce", &ExplosiveBullet::ExplosionForce);
}

REGISTER_COMPONENT(ExplosiveBullet);

}  // namespace game
