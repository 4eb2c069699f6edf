/*
 * Gives the ship boss its modules and guns and fires them as one volley of pooled bullets.
 * SetUpKind must run first: it walks the children of "cannons", handing the cannons to the turret
 * module and keeping the fire points for shooting. RotateGuns then only passes the target on,
 * while FireGuns reads each fire point's current placement, so aiming reaches the bullets through
 * the cannons' transforms.
 */
#include "game/units/boss/ship_boss_body.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/turret_module.h"
#include "game/units/bullet_poolable.h"
#include "game/units/cannon_body.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"
#include "game/units/volley.h"

namespace game {

ShipBossBody::ShipBossBody() = default;
ShipBossBody::~ShipBossBody() = default;

void ShipBossBody::Describe(engine::TypeDescriptor<ShipBossBody>& d) {
    d.Base<BossBody>();
    d.Field("RotationSpeed", &ShipBossBody::RotationSpeed);
}
REGISTER_COMPONENT(ShipBossBody);

const AbstractPoolDict& ShipBossBody::GetDict() const { return PoolDict::ship; }

void ShipBossBody::SetUpKind() {
    rotateModule = std::make_unique<RotateModule>(gameObject(), rb.Get(), RotationSpeed, false);
    movementModule = std::make_unique<MoveModule>(gameObject(), rb.Get(), Speed);
    firepoints.clear();
    std::vector<engine::Ref<CannonBody>> cannons;
    if (engine::GameObject* holder = gameObject()->Find("cannons")) {
        cannons.reserve(holder->ChildCount());
        // The cannons keep their authored turning speed; only their damage is the boss's.
        for (const auto& child : holder->Children()) {
            if (auto* cannon = child->GetComponent<CannonBody>()) {
                cannon->damage = Damage;
                cannons.emplace_back(cannon);
            }
            // A child without a CannonBody still adds its fire point, and a cannon without a fire
            // point is aimed but does not shoot.
            if (engine::GameObject* fp = child->Find("firepoint")) firepoints.emplace_back(fp);
        }
    }
    turretModule = std::make_unique<TurretModule>(std::move(cannons), OpponentTeamsNumbers, 0.0f);
    // A volley holds at most one entry per fire point, so this room is enough for FireGuns.
    volley.reserve(firepoints.size());
}

void ShipBossBody::RotateGuns(engine::GameObject* target) {
    if (target && turretModule) turretModule->RotateTurret(target);
}

void ShipBossBody::FireGuns() {
    ControllerPool* pool = ControllerPool::Instance;
    if (!pool) return;
    engine::Collider2D* own = BodyColliders.empty() ? nullptr : BodyColliders.front().Get();
    volley.clear();
    for (auto& ref : firepoints) {
        engine::GameObject* fp = ref.Get();
        if (!fp) continue;
        engine::GameObject* shot = pool->SpawnBullet(fp->transform.GetPosition(), fp->transform.GetRotation(),
                                                     ID, Damage, TeamNumber, ControllerPool::BulletDefault);
        // A failed spawn is kept as a null entry, so KeepVolleyApart can receive nulls.
        volley.push_back(shot);
        if (!shot || !own) continue;
        // Without this, a bullet touching the boss's first collider would be spent there: OnHit
        // returns it to the pool even when Harm skips the shooter.
        if (auto* bullet = shot->GetComponent<BulletPoolable>()) bullet->IgnoreShooter(own);
    }
    KeepVolleyApart(volley);
}

}  // namespace game
