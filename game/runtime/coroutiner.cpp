/*
 * Runs callbacks after a delay in game time and offers a wait measured in real time. WaitFor
 * starts a routine that owns the callback until the delay ends.
 */
#include "game/runtime/coroutiner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"

namespace game {

Coroutiner* Coroutiner::Instance = nullptr;

void Coroutiner::Describe(engine::TypeDescriptor<Coroutiner>&) {}
REGISTER_COMPONENT(Coroutiner);

void Coroutiner::Awake() {
    if (!Instance) Instance = this;
}

void Coroutiner::OnDestroy() {
    // Only the registered runner clears the pointer, so destroying a duplicate leaves the first
    // one reachable.
    if (Instance == this) Instance = nullptr;
}

void Coroutiner::WaitFor(float t, VoidDelegate onTimeEnd) {
    StartCoroutine(WaitForRoutine(t, std::move(onTimeEnd)));
}

engine::Routine Coroutiner::WaitForRoutine(float t, VoidDelegate onTimeEnd) {
    co_await engine::WaitForSeconds(t);
    ReportAction(static_cast<bool>(onTimeEnd));
    if (onTimeEnd) onTimeEnd();
}

void Coroutiner::ReportAction(bool hasAction) {
    engine::Debug::Log(hasAction ? "Coroutiner: delayed action runs"
                                 : "Coroutiner: delayed wait ended, no action");
}

engine::Routine Coroutiner::WaitForRealSeconds(float time) {
    // Started at 10.0 with time 2.5, it ends once the clock reaches 12.5; zero or less ends
    // without waiting a frame.
    const double end = engine::Time::realtimeSinceStartup + time;
    while (engine::Time::realtimeSinceStartup < end) co_await engine::WaitForNextFrame{};
}

}  // namespace game
