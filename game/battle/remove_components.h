#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace game {

/// Takes every component of type T off an object before it ever starts: disabled at once, then
/// destroyed. A unit shown still (a menu picture) must not join a team or move.
template <class T>
void RemoveComponents(engine::GameObject* object, engine::Engine& world) {
    for (T* c : object->GetComponents<T>()) {
        c->SetEnabled(false);
        world.Destroy(c);
    }
}

}  // namespace game
