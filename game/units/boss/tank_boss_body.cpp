/*
 * Aims and fires the tank boss's guns one by one from a single cannons list, which SetUpKind
 * completes. Each gun turns itself and supplies its own fire point and damage, while the owner id
 * and team come from the boss. A gun that is gone or has no fire point is passed over, and the
 * others still fire.
 */
#include "game/units/boss/tank_boss_body.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/move_module.h"
#include "game/control/rotate_module.h"
#include "game/units/bullet_poolable.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"
#include "game/units/tank_cannon_body.h"

namespace game {

TankBossBody::TankBossBody() = default;
TankBossBody::~TankBossBody() = default;

void TankBossBody::Describe(engine::TypeDescriptor<TankBossBody>& d) {
    d.Base<BossBody>();
    d.Field("RotationSpeed", &TankBossBody::RotationSpeed);
    d.Field("cannons", &TankBossBody::cannons);
}
REGISTER_COMPONENT(TankBossBody);

const AbstractPoolDict& TankBossBody::GetDict() const { return PoolDict::tank; }

void TankBossBody::SetUpKind() {
    rotateModule = std::make_unique<RotateModule>(gameObject(), rb.Get(), RotationSpeed, false);
    movementModule = std::make_unique<MoveModule>(gameObject(), rb.Get(), Speed);
    // The search runs only for an empty list, so a partly authored one is used as it stands.
    if (cannons.empty())
        for (TankCannonBody* c : gameObject()->GetComponentsInChildren<TankCannonBody>(true))
            cannons.emplace_back(c);
}

void TankBossBody::RotateGuns(engine::GameObject* target) {
    if (!target) return;
    for (auto& ref : cannons)
        if (TankCannonBody* c = ref.Get()) c->RotateTowards(target);
}

void TankBossBody::FireGuns() {
    ControllerPool* pool = ControllerPool::Instance;
    if (!pool) return;
    engine::Collider2D* own = BodyColliders.empty() ? nullptr : BodyColliders.front().Get();
    for (auto& ref : cannons) {
        TankCannonBody* cannon = ref.Get();
        if (!cannon) continue;
        engine::GameObject* fp = cannon->firepoint.Get();
        // The child found by name is not stored on the gun, so a gun without a set fire point
        // repeats this search at every volley.
        if (!fp) fp = cannon->gameObject()->Find("firepoint");
        if (!fp) continue;
        // The gun's damage is the middle of a spread: 7 leaves the pool as 6.3 to 7.7, once
        // BulletPoolable::OnSpawn has varied it.
        engine::GameObject* shot =
            pool->SpawnBullet(fp->transform.GetPosition(), fp->transform.GetRotation(), ID, cannon->damage,
                              TeamNumber, ControllerPool::BulletDefault);
        if (!shot || !own) continue;
        // Needed at each shot, because the bullet drops its ignored collider when it returns to
        // the pool.
        if (auto* bullet = shot->GetComponent<BulletPoolable>()) bullet->IgnoreShooter(own);
    }
}

}  // namespace game
