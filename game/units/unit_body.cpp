/*
 * Ties a body's place in its team list to its life. Start enters the team, and LeaveTeam takes the
 * body out once, whether Die or OnDestroy comes first. Two flags carry this: dead makes a repeated
 * Die answer false, registered makes a repeated leave do nothing.
 */
#include "game/units/unit_body.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_manager.h"
#include "game/control/control_type.h"
#include "game/units/controller_pool.h"
#include "game/units/pool_dict.h"
#include "game/units/popup_damage.h"

namespace game {

void UnitBody::Start() {
    BodyColliders.clear();
    for (engine::Collider2D* c : gameObject()->GetComponents<engine::Collider2D>())
        BodyColliders.emplace_back(c);
    rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    // A body that died before its first frame stays off the list: its Die has already called
    // LeaveTeam and will not do so again.
    if (!dead) {
        BattleManager::AddUnitToList(gameObject(), TeamNumber);
        registered = true;
    }
}

void UnitBody::LeaveTeam() {
    if (!registered) return;
    registered = false;
    BattleManager::RemoveUnitFromList(gameObject(), TeamNumber);
}

void UnitBody::OnDestroy() { LeaveTeam(); }

void UnitBody::ShowDamagePopup(int damage, bool isCrit) {
    ControllerPool* pool = ControllerPool::Instance;
    if (!pool) return;
    engine::GameObject* popup = pool->Spawn(GetDict().PopupDamage, transform().GetPosition(), 0.0f, 0);
    if (!popup) return;
    if (auto* p = popup->GetComponent<PopupDamage>()) p->Setup(static_cast<float>(damage), isCrit);
}

bool UnitBody::Die(int shooterID) {
    if (dead) return false;
    // Set before the calls below, so a Die reached again from inside them returns false and the
    // kill is credited once.
    dead = true;
    // Off the team first, so the killer's credit and the mode's next count see the unit gone.
    LeaveTeam();
    if (BattleManager::Instance) BattleManager::Instance->CreditKillForUnit(shooterID, Control.Get());
    return true;
}

void UnitBody::Describe(engine::TypeDescriptor<UnitBody>& d) {
    d.Field("TeamNumber", &UnitBody::TeamNumber);
    d.Field("ID", &UnitBody::ID);
}

}  // namespace game
