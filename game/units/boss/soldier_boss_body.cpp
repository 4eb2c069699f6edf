/*
 * Gives the soldier boss its movement modules and one gun module picked by shootType. SetUpKind
 * ties the gun to its fire point, id, team and body colliders, and FireGuns then only passes each
 * volley on.
 */
#include "game/units/boss/soldier_boss_body.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/move_module.h"
#include "game/control/rotate_module.h"
#include "game/units/pool_dict.h"
#include "game/units/singlegun_shoot_module.h"
#include "game/units/unit_enum_names.h"

namespace game {

SoldierBossBody::SoldierBossBody() = default;
SoldierBossBody::~SoldierBossBody() = default;

void SoldierBossBody::Describe(engine::TypeDescriptor<SoldierBossBody>& d) {
    d.Base<BossBody>();
    d.Field("RotationSpeed", &SoldierBossBody::RotationSpeed);
    d.Field("firepoint", &SoldierBossBody::firepoint);
    d.Field("shootType", &SoldierBossBody::shootType);
}
REGISTER_COMPONENT(SoldierBossBody);

const AbstractPoolDict& SoldierBossBody::GetDict() const { return PoolDict::soldier; }

void SoldierBossBody::SetUpKind() {
    rotateModule = std::make_unique<RotateModule>(gameObject(), rb.Get(), RotationSpeed, false);
    movementModule = std::make_unique<MoveModule>(gameObject(), rb.Get(), Speed);
    // An authored fire point wins; the path is searched only when the template left it unset.
    if (!firepoint) firepoint = gameObject()->Find("Gun/firepoint");
    shootModule = SinglegunShootModule::Type2Class(shootType);
    // Type2Class may give no module. The boss then keeps its rotate and move modules, and the
    // matching check in FireGuns turns every volley into nothing.
    if (shootModule) shootModule->Setup(firepoint.Get(), ID, GunDamage, TeamNumber, &BodyColliders);
}

void SoldierBossBody::FireGuns() {
    if (shootModule) shootModule->Shoot();
}

}  // namespace game
