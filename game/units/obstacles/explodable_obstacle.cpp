/*
 * Runs a barrel's explosion from the first hit to its removal. The blast gathers the colliders in
 * its radius, sets off other barrels by direct recursion, and pushes and harms the rest by their
 * distance from the centre. The sound and the removal come after the whole chain has run.
 */
#include "game/units/obstacles/explodable_obstacle.h"

#include <cmath>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/runtime/sounds_container.h"
#include "game/units/controller_pool.h"
#include "game/units/obstacles/obstacle_fall.h"
#include "game/units/unit_body.h"

namespace game {

float ExplodableObstacle::Falloff(float distance, float radius) {
    // At distance 0.5 and radius 1 this is 1 - 0.25 = 0.75, so a Damage of 25 becomes 18.75.
    return std::fabs(1.0f - (distance * distance) / (radius * radius));
}

ExplodableObstacle::ExplodableObstacle() { inReach.reserve(ReachRoom); }

void ExplodableObstacle::ObstacleDestroy(int shooterID) {
    if (IsExplodingNow) return;
    // Set before the blast, because a neighbour set off below calls back into this barrel while
    // its loop is still running.
    IsExplodingNow = true;
    engine::Vector2 centre = transform().GetPosition();
    ControllerPool* pool = ControllerPool::Instance;
    if (pool) pool->Spawn(ControllerPool::Explosion, centre, transform().GetRotation(), 0);

    engine::Physics2D::OverlapCircleAll(centre, ExplosionRadius, inReach);
    for (engine::Collider2D* c : inReach) {
        engine::GameObject* hit = c ? c->gameObject() : nullptr;
        if (!hit) continue;
        if (auto* barrel = hit->GetComponent<ExplodableObstacle>()) {
            // A neighbour goes off with nobody to credit; this barrel's own guard skips itself.
            barrel->ObstacleDestroy(0);
            continue;
        }
        engine::Vector2 d = hit->transform.GetPosition() - centre;
        float f = Falloff(d.Magnitude(), ExplosionRadius);
        // The offset is not normalised, so it scales the push too: 0.5 units away, with falloff
        // 0.75 and force 2, gives 0.75, and a body exactly at the centre gets none.
        if (auto* body = hit->GetComponent<engine::Rigidbody2D>()) body->AddForce(d * f * ExplosionForce);
        if (auto* unit = hit->GetComponent<UnitBody>()) unit->ReduceHP(f * Damage, shooterID);
    }

    if (pool)
        if (SoundsContainer* sounds = SoundsContainer::Instance())
            pool->PlaySound(sounds->barrelExplosion, centre, 1.0f, ControllerPool::Sound);
    TakeDownObstacle(gameObject());
}

void ExplodableObstacle::Describe(engine::TypeDescriptor<ExplodableObstacle>& d) {
    d.Field("ExplosionRadius", &ExplodableObstacle::ExplosionRadius);
    d.Field("ExplosionForce", &ExplodableObstacle::ExplosionForce);
    d.Field("Damage", &ExplodableObstacle::Damage);
}

REGISTER_COMPONENT(ExplodableObstacle);

}  // namespace game
