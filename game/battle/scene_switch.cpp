/*
 * Gets game time running, resolves the scene's name and hands it to the world.
 */
#include "game/battle/scene_switch.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "game/battle/pause_manager.h"

namespace game {

void SceneSwitch::LoadScene() {
    if (PauseManager::Instance) PauseManager::Instance->Resume();
    // Resume does nothing while the game is held, and there may be no manager, so the scale is
    // also set directly.
    engine::Time::timeScale = 1.0f;
    engine::Engine* world = engine::Engine::Current();
    if (SceneName == "Restart" && world) SceneName = world->ActiveSceneName();
    if (!world) return;
    if (SceneName.empty()) {
        engine::Debug::LogWarning("SceneSwitch: no scene name given");
        return;
    }
    world->LoadScene(SceneName);
}

}  // namespace game
