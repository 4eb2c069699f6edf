/*
 * Turns a collision into a kill: the touched collider leads to its unit body, which takes the
 * instant-death damage, and a player's death is then reported through a hook.
 */
#include "game/units/obstacles/dangerzone_destroyer.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/input/player_input_core.h"
#include "game/runtime/battle_hooks.h"
#include "game/units/popup_damage.h"
#include "game/units/unit_body.h"

namespace game {

void DangerzoneDestroyer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.collider ? collision.collider->gameObject() : nullptr;
    if (!other) return;
    // A unit's collider may sit on a child of the body's object.
    UnitBody* body = other->GetComponentInParent<UnitBody>();
    // A body already dead is left alone, so a further contact cannot report its death twice.
    if (!body || body->IsDead()) return;
    // Looked up before the damage, so the answer does not depend on what dying does to the unit.
    bool player = body->gameObject()->GetComponent<PlayerInputCore>() != nullptr;
    body->ReduceHP(float(PopupDamage::InstantDeath), NoShooter);
    if (player && body->IsDead() && BattleHooks::KilledByTrain) BattleHooks::KilledByTrain();
}

void DangerzoneDestroyer::Describe(engine::TypeDescriptor<DangerzoneDestroyer>&) {}

REGISTER_COMPONENT(DangerzoneDestroyer);

}  // namespace game
