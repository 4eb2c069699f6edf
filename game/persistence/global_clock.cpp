/*
 * Counts seconds in a coroutine and raises an event after each one, which passes the tick on to
 * the chest synchronizer. Only a clock that finds Instance free claims it, subscribes and counts.
 */
#include "game/persistence/global_clock.h"

#include "engine/reflect/component_registry.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

GlobalClock* GlobalClock::Instance = nullptr;

void GlobalClock::Describe(engine::TypeDescriptor<GlobalClock>&) {}
REGISTER_COMPONENT(GlobalClock);

void GlobalClock::Awake() {
    // A second clock stops here, otherwise the chest timer would be ticked twice a second.
    if (Instance) return;
    Instance = this;
    SubscribeServices();
    StartCoroutine(Count());
}

void GlobalClock::OnDestroy() {
    // The test keeps an idle clock from clearing the running one's place.
    if (Instance == this) Instance = nullptr;
}

void GlobalClock::SubscribeServices() {
    if (!SynchronizersBase::Instance) return;
    // Looked up at each tick: the holder outlives scenes, but not a test's world.
    OnSecondPassed.AddListener([] {
        if (SynchronizersBase* holder = SynchronizersBase::Instance)
            if (holder->chestsSynchronizer) holder->chestsSynchronizer->Tick();
    });
}

engine::Routine GlobalClock::Count() {
    for (;;) {
        // The wait comes first, so the first tick falls one second after the start.
        co_await engine::WaitForSeconds(1.0f);
        OnSecondPassed.Invoke();
    }
}

}  // namespace game
