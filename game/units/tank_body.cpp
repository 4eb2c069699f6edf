/*
 * Assembles a tank from its definition: Start finds the turret and fire point by path, then builds
 * the hull, turret and gun modules from TankData. Gun hands the shoot module to the base class. A
 * tank without a turret object still gets a turret module, with no cannons in it.
 */
#include "game/units/tank_body.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "game/control/control_type.h"
#include "game/control/move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/turret_module.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"
#include "game/units/singlegun_shoot_module.h"
#include "game/units/tank.h"
#include "game/units/tank_cannon_body.h"

namespace game {

TankBody::TankBody() = default;
// The module types are complete only in this source file, which the unique_ptr members need for
// destruction.
TankBody::~TankBody() = default;

Unit* TankBody::GetUnitData() const { return TankData.get(); }

// A unit that is not a Tank leaves TankData null, and Start replaces it with a default Tank.
void TankBody::SetUnitData(std::shared_ptr<Unit> data) { TankData = std::dynamic_pointer_cast<Tank>(data); }

const AbstractPoolDict& TankBody::GetDict() const { return PoolDict::tank; }

void TankBody::Start() {
    // The driver sets itself up first: a computer player's rescaled speeds then reach the modules.
    if (ControlType* driver = Control.Get()) driver->EnsureStartUp();
    UnitBody::Start();
    if (!TankData) TankData = std::make_shared<Tank>();  // a template placed without a factory
    engine::GameObject* turret = gameObject()->Find("Turret");
    firepoint = gameObject()->Find("Turret/firepoint");
    movementModule = std::make_unique<MoveModule>(gameObject(), rb.Get(), TankData->Speed.Value);
    rotateModule = std::make_unique<RotateModule>(gameObject(), rb.Get(), TankData->RotateSpeed.Value, false);

    std::vector<engine::Ref<CannonBody>> turrets;
    if (turret)
        if (auto* cannon = turret->GetComponent<TankCannonBody>()) {
            bool player = Control && Control->IsPlayerInput();
            // The player's speed goes to the cannon only and TankData keeps its own value, so the
            // hull's rotateModule above still turns at the definition's rate, even for a player.
            cannon->rotationSpeed = player ? PlayerTurretSpeed : TankData->RotateSpeed.Value;
            cannon->damage = TankData->Damage.Value;
            turrets.emplace_back(cannon);
        }
    turretModule = std::make_unique<TurretModule>(std::move(turrets), OpponentTeamsNumbers, 0.0f);

    shootModule = SinglegunShootModule::Type2Class(TankData->ShootType);
    // Type2Class gives none for a type without a single-gun module; Gun then returns null.
    if (shootModule)
        shootModule->Setup(firepoint.Get(), ID, TankData->Damage.Value, TeamNumber, &BodyColliders);
}

ShootModule* TankBody::Gun() const { return shootModule.get(); }

void TankBody::Describe(engine::TypeDescriptor<TankBody>& d) { d.Base<UnitBody>(); }

REGISTER_COMPONENT(TankBody);

}  // namespace game
