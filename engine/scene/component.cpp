/*
 * Hands a component's enabling and its routine requests to the current engine; without one, only
 * the enabled flag changes and routine requests do nothing. The default contact hooks record at
 * their first call that the type has no such hook.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Engine* world = Engine::Current();
    // On a detached or inactive object only the flag changes; Engine::ActivateTree reads it when
    // the object comes alive and calls OnEnable then.
    if (!world || !owner || !owner->IsAttached() || !owner->IsActiveInHierarchy()) return;
    if (value)
        world->EnableComponent(this);
    else
        world->DisableComponent(this);
}

void Component::LearnAbsent(uint16_t hook) {
    // A flag already noted changes nothing, so the owner's summary goes stale at most once per
    // hook and component.
    if (absentHooks & hook) return;
    absentHooks |= hook;
    if (owner) owner->contactHooksKnown = false;
}

void Component::OnCollisionEnter2D(const Collision2D&) { LearnAbsent(kNoCollisionEnter); }
void Component::OnCollisionStay2D(const Collision2D&) { LearnAbsent(kNoCollisionStay); }
void Component::OnCollisionExit2D(const Collision2D&) { LearnAbsent(kNoCollisionExit); }
void Component::OnTriggerEnter2D(Collider2D*) { LearnAbsent(kNoTriggerEnter); }
void Component::OnTriggerStay2D(Collider2D*) { LearnAbsent(kNoTriggerStay); }
void Component::OnTriggerExit2D(Collider2D*) { LearnAbsent(kNoTriggerExit); }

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
