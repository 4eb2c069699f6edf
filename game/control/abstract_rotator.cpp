/*
 * Turns a unit by setting its physics body's angular velocity. The public calls reduce their input
 * to a direction and a reference axis, and SteerAxis sets a rate that shrinks as that axis lines
 * up. The rate is computed once per call, so steering needs repeated calls as the unit turns.
 */
#include "game/control/abstract_rotator.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"

namespace game {

AbstractRotator::AbstractRotator(engine::GameObject* unit, engine::Rigidbody2D* rb_, float rotateSpeed_,
                                 bool sideGunfire_)
    : gameObject(unit), rb(rb_), rotateSpeed(rotateSpeed_), sideGunfire(sideGunfire_) {}

// The threshold avoids dividing by a length near zero; the zero vector it returns makes SteerAxis
// set the angular velocity to 0.
engine::Vector2 AbstractRotator::NormalizeDirection(engine::Vector2 v) {
    float m = v.Magnitude();
    return m > 0.00001f ? v / m : engine::Vector2{};
}

engine::Vector2 AbstractRotator::Up() const {
    engine::GameObject* unit = gameObject.Get();
    return unit ? unit->transform.Up() : engine::Vector2::Up();
}

engine::Vector2 AbstractRotator::Right() const {
    engine::GameObject* unit = gameObject.Get();
    return unit ? unit->transform.Right() : engine::Vector2::Right();
}

engine::Vector2 AbstractRotator::Position() const {
    if (auto* body = rb.Get()) return body->position();
    engine::GameObject* unit = gameObject.Get();
    return unit ? unit->transform.GetPosition() : engine::Vector2{};
}

// With r = (0, 1), d = (1, 0) and rotateSpeed 2, the cross term is 1 and the result is about
// -114.6 degrees per second, a clockwise turn.
void AbstractRotator::SteerAxis(engine::Vector2 direction, engine::Vector2 r) {
    engine::Vector2 d = NormalizeDirection(direction);
    // d × r (z of the cross product) is −sin of the angle from r to d, hence the negative factor.
    if (auto* body = rb.Get())
        body->SetAngularVelocity((d.x * r.y - d.y * r.x) * (rotateSpeed * AngularFactor));
}

// Both non-virtual RotateTowards overloads end here, so an override changes them too;
// RotateFrontly bypasses it.
void AbstractRotator::rotate(engine::Vector2 direction) {
    SteerAxis(direction, sideGunfire ? Right() : Up());
}

void AbstractRotator::RotateTowards(const engine::GameObject* t, float calcError) {
    if (!t) return;
    engine::Vector2 p = Position();
    engine::Vector2 target = t->transform.GetPosition();
    // From (1, 1) to a target at (4, 5) with calcError 0.5, the direction is (3.5, 4.5).
    rotate({target.x + calcError - p.x, target.y + calcError - p.y});
}

void AbstractRotator::RotateTowards(engine::Vector2 direction, float calcError) { rotate(direction); }

void AbstractRotator::RotateFrontly(engine::Vector2 direction, float calcError) {
    SteerAxis(direction, Up());
}

}  // namespace game
