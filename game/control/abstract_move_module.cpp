/*
 * Stores the unit, physics body and speed that concrete movement modules work with, and supplies
 * the unit's facing with a fixed fallback direction.
 */
#include "game/control/abstract_move_module.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"

namespace game {

AbstractMoveModule::AbstractMoveModule(engine::GameObject* unit, engine::Rigidbody2D* rb_, float moveSpeed_)
    : gameObject(unit), rb(rb_), moveSpeed(moveSpeed_) {}

engine::Vector2 AbstractMoveModule::Facing() const {
    engine::GameObject* unit = gameObject.Get();
    return unit ? unit->transform.Up() : engine::Vector2::Up();
}

}  // namespace game
