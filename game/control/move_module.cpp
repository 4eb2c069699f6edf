/*
 * Sets the body's velocity outright, along the facing for Move and along the given vector, length
 * included, for MoveTowards.
 */
#include "game/control/move_module.h"

#include "engine/physics/rigidbody_2d.h"

namespace game {

void MoveModule::Move(float percent) {
    if (auto* body = rb.Get()) body->SetVelocity(Facing() * moveSpeed * percent);
}

void MoveModule::Move() {
    if (auto* body = rb.Get()) body->SetVelocity(Facing() * moveSpeed);
}

void MoveModule::MoveTowards(engine::Vector2 dir) {
    if (auto* body = rb.Get()) body->SetVelocity(dir * moveSpeed);
}

}  // namespace game
