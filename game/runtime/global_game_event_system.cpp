/*
 * Relays two engine signals as game events: the scene listener registered in Awake raises
 * OnSceneChanged with the next scene's name, and the application's focus callback raises
 * OnGameFocus. The token kept from the registration lets OnDestroy remove that listener again.
 */
#include "game/runtime/global_game_event_system.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"

namespace game {

void GlobalGameEventSystem::Describe(engine::TypeDescriptor<GlobalGameEventSystem>&) {}
REGISTER_COMPONENT(GlobalGameEventSystem);

void GlobalGameEventSystem::Awake() {
    engine::Engine* world = engine::Engine::Current();
    if (!world) return;
    engine::Ref<GlobalGameEventSystem> self(this);
    sceneToken = world->AddSceneChangedListener([self](const std::string& current, const std::string& next) {
        if (GlobalGameEventSystem* s = self.Get()) s->ChangedActiveScene(current, next);
    });
}

void GlobalGameEventSystem::OnDestroy() {
    // A zero token means Awake found no engine and registered nothing, so there is nothing to
    // remove.
    if (engine::Engine* world = engine::Engine::Current(); world && sceneToken)
        world->RemoveSceneChangedListener(sceneToken);
    sceneToken = 0;
}

void GlobalGameEventSystem::ChangedActiveScene(const std::string&, const std::string& next) {
    engine::Debug::Log("Scene changed!");
    OnSceneChanged.Invoke(next);
}

void GlobalGameEventSystem::OnApplicationFocus(bool hasFocus) {
    engine::Debug::Log("Game focus changed!");
    OnGameFocus.Invoke(hasFocus);
}

}  // namespace game
