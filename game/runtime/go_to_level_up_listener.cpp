/*
 * Remembers the player's level and reacts to scene changes reported by the event system on the
 * same object. On the main menu a higher level opens the level-up room; in every scene the game is
 * then unpaused.
 */
#include "game/runtime/go_to_level_up_listener.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "game/battle/pause_manager.h"
#include "game/persistence/units_manager.h"
#include "game/runtime/global_game_event_system.h"

namespace game {

std::function<void()> GoToLevelUpListener::OpenLevelUpRoom;

void GoToLevelUpListener::Describe(engine::TypeDescriptor<GoToLevelUpListener>&) {}
REGISTER_COMPONENT(GoToLevelUpListener);

void GoToLevelUpListener::Awake() {
    previousLevel = UnitsManager::PlayerLevel();
    if (auto* events = gameObject()->GetComponent<GlobalGameEventSystem>()) {
        engine::Ref<GoToLevelUpListener> self(this);
        events->OnSceneChanged.AddListener([self](const std::string& name) {
            if (GoToLevelUpListener* l = self.Get()) l->OnSceneChanged(name);
        });
    }
}

void GoToLevelUpListener::OnSceneChanged(const std::string& sceneName) {
    if (sceneName == "MainMenu") {
        const int level = UnitsManager::PlayerLevel();
        // With 4 remembered and 5 read, the room opens once; the next visit compares 5 with 5 and
        // does nothing.
        if (level > previousLevel) {
            if (OpenLevelUpRoom) OpenLevelUpRoom();
            // Updated even when no hook is set, so that rise is not acted on later.
            previousLevel = level;
        }
    }
    if (PauseManager::Instance) PauseManager::Instance->StopGame(false);
    engine::Debug::Log(engine::Debug::Format("timeScale ", engine::Time::timeScale));
}

}  // namespace game
