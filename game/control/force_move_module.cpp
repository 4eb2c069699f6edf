/*
 * Each call adds one force scaled by moveSpeed and does nothing without a rigidbody; MoveTowards
 * uses dir unnormalised, so a longer vector pushes harder.
 */
#include "game/control/force_move_module.h"

#include "engine/physics/rigidbody_2d.h"

namespace game {

void ForceMoveModule::Move(float percent) {
    if (auto* body = rb.Get()) body->AddForce(Facing() * moveSpeed * percent);
}

void ForceMoveModule::Move() {
    if (auto* body = rb.Get()) body->AddForce(Facing() * moveSpeed);
}

void ForceMoveModule::MoveTowards(engine::Vector2 dir) {
    if (auto* body = rb.Get()) body->AddForce(dir * moveSpeed);
}

}  // namespace game
