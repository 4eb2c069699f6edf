/*
 * Guards the one-time start-up that every driver shares and collects the unit's physics parts in
 * it.
 */
#include "game/control/control_type.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"

namespace game {

void ControlType::EnsureStartUp() {
    if (startedUp || !gameObject()) return;
    // Set before the call, so a nested request during StartUp returns at once. Without a scene
    // object it stays unset and a later call can still succeed.
    startedUp = true;
    StartUp();
}

void ControlType::StartUp() {
    rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    colliders.clear();
    for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>(true))
        colliders.emplace_back(c);
}

void ControlType::Describe(engine::TypeDescriptor<ControlType>& d) {
    d.Field("TeamNumber", &ControlType::TeamNumber);
}

}  // namespace game
