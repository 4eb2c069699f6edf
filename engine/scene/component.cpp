/*
 * Ties a component's enabled flag and routines to the live Engine: the flag is stored here, while
 * hook calls and routine bookkeeping go to the current world.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform; }

// awoken is set just before Awake runs, so an enabled component can already start routines there.
bool Component::IsActiveAndEnabled() const {
    return enabled && !destroying && owner && owner->IsActiveInHierarchy() && awoken;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Engine* world = Engine::Current();
    // A detached or inactive component only stores the flag, which ActivateTree reads later.
    if (!world || !owner || !owner->IsAttached() || !owner->IsActiveInHierarchy()) return;
    if (value)
        world->EnableComponent(this);
    else
        world->DisableComponent(this);
}

uint64_t Component::StartCoroutine(Routine routine) {
    Engine* world = Engine::Current();
    if (!world || !IsActiveAndEnabled()) return 0;
    return world->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(uint64_t id) {
    if (Engine* world = Engine::Current()) world->StopRoutine(this, id);
}

void Component::StopAllCoroutines() {
    if (Engine* world = Engine::Current()) world->StopRoutines(this);
}

}  // namespace engine
