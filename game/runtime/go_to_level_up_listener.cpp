/*
 * Awake reads the player's level as a baseline and subscribes to scene changes on the same
 * object's GlobalGameEventSystem. Each arrival in MainMenu compares the level with that baseline,
 * and each scene change, whichever the scene, runs the RunGameTime hook.
 */
#include "game/runtime/go_to_level_up_listener.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "game/runtime/global_game_event_system.h"

namespace game {

std::function<void()> GoToLevelUpListener::OpenLevelUpRoom;
int (*GoToLevelUpListener::ReadPlayerLevel)() = nullptr;
void (*GoToLevelUpListener::RunGameTime)() = nullptr;

void GoToLevelUpListener::Describe(engine::TypeDescriptor<GoToLevelUpListener>&) {}
REGISTER_COMPONENT(GoToLevelUpListener);

void GoToLevelUpListener::Awake() {
    if (ReadPlayerLevel) previousLevel = ReadPlayerLevel();
    if (auto* events = gameObject()->GetComponent<GlobalGameEventSystem>()) {
        engine::Ref<GoToLevelUpListener> self(this);
        events->OnSceneChanged.AddListener([self](const std::string& name) {
            if (GoToLevelUpListener* l = self.Get()) l->OnSceneChanged(name);
        });
    }
}

void GoToLevelUpListener::OnSceneChanged(const std::string& sceneName) {
    if (sceneName == "MainMenu") {
        const int level = ReadPlayerLevel ? ReadPlayerLevel() : previousLevel;
        // With 4 stored and 5 read, the room opens and 5 is stored, so the next visit to the menu
        // does not open it again.
        if (level > previousLevel) {
            if (OpenLevelUpRoom) OpenLevelUpRoom();
            previousLevel = level;
        }
    }
    if (RunGameTime) RunGameTime();
    engine::Debug::Log(engine::Debug::Format("timeScale ", engine::Time::timeScale));
}

}  // namespace game
