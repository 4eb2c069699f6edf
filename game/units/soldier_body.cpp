/*
 * Assembles a soldier from its definition: Start builds the move, rotate and shoot modules from
 * the values in _unit, and Gun hands the shoot module to the base class. The modules receive plain
 * numbers at that moment, so speeds and damage have to be settled before they are built.
 */
#include "game/units/soldier_body.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/control/control_type.h"
#include "game/control/move_module.h"
#include "game/control/transform_rotate_module.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"
#include "game/units/singlegun_shoot_module.h"
#include "game/units/soldier.h"

namespace game {

SoldierBody::SoldierBody() = default;
// Defined here, where the module types held by unique_ptr are complete; the header only
// forward-declares them.
SoldierBody::~SoldierBody() = default;

void SoldierBody::Describe(engine::TypeDescriptor<SoldierBody>& d) {
    d.Base<UnitBody>();
    d.Field("gun", &SoldierBody::gun);
    d.Field("firepoint", &SoldierBody::firepoint);
    d.Field("shoulders", &SoldierBody::shoulders);
}
REGISTER_COMPONENT(SoldierBody);

Unit* SoldierBody::GetUnitData() const { return _unit.get(); }

void SoldierBody::SetUnitData(std::shared_ptr<Unit> data) {
    // Data of another kind casts to null, and Start then falls back to a default Soldier.
    _unit = std::dynamic_pointer_cast<Soldier>(data);
}

const AbstractPoolDict& SoldierBody::GetDict() const { return PoolDict::soldier; }

void SoldierBody::ColorShoulders(engine::Color color) {
    for (auto& ref : shoulders)
        if (engine::SpriteRenderer* r = ref.Get()) r->color = color;
}

void SoldierBody::Start() {
    // The driver sets itself up first: a computer player's rescaled speeds then reach the modules.
    ControlType* driver = Control.Get();
    if (driver) driver->EnsureStartUp();
    UnitBody::Start();
    if (!_unit) _unit = std::make_shared<Soldier>();  // a template placed without a factory
    // Written into the soldier's own copy before rotateModule reads it below; any later and the
    // module would keep the definition's speed.
    if (driver && driver->IsPlayerInput()) _unit->RotateSpeed.Value = PlayerRotateSpeed;
    // An authored fire point wins; the lookup by path only fills an empty one.
    if (!firepoint) firepoint = gameObject()->Find("Gun/firepoint");
    movementModule = std::make_unique<MoveModule>(gameObject(), rb.Get(), _unit->Speed.Value);
    rotateModule =
        std::make_unique<TransformRotateModule>(gameObject(), rb.Get(), _unit->RotateSpeed.Value, false);
    shootModule = SinglegunShootModule::Type2Class(_unit->ShootType);
    if (shootModule) shootModule->Setup(firepoint.Get(), ID, _unit->Damage.Value, TeamNumber, &BodyColliders);
}

ShootModule* SoldierBody::Gun() const { return shootModule.get(); }

}  // namespace game
