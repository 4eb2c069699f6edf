/*
 * Stops and restarts game time for a battle and decides when that is allowed. Pause and Resume
 * swap the pause buttons for the menu and back; StopGame(true) puts a hold on top, and while it
 * lasts both of them return at once. Pause buttons enter and leave the shared list through
 * Register and Unregister. BattleHooks::ResumeGame lets other code resume without knowing the
 * manager.
 */
#include "game/battle/pause_manager.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/button_pause.h"
#include "game/runtime/resources_manager.h"

namespace game {

PauseManager* PauseManager::Instance = nullptr;

void PauseManager::Describe(engine::TypeDescriptor<PauseManager>& d) {
    d.Field("MenuPauseTemplate", &PauseManager::MenuPauseTemplate);
}
REGISTER_COMPONENT(PauseManager);

void PauseManager::Awake() {
    Instance = this;
    _gameIsPaused = false;
    _gameIsHeld = false;
    // The hook can outlive this object, so it carries a Ref and does nothing once the manager is
    // gone.
    engine::Ref<PauseManager> self(this);
    BattleHooks::ResumeGame = [self] {
        if (PauseManager* m = self.Get()) m->Resume();
    };
}

void PauseManager::Start() {
    std::shared_ptr<engine::Template> menu = MenuPauseTemplate;
    // An authored template wins. With neither template there is no menu, and pausing just hides
    // the buttons and stops time.
    if (!menu)
        if (ResourcesManager* container = ResourcesManager::Instance()) menu = container->MenuPause;
    if (!menu) return;
    engine::GameObject* copy = engine::Instantiate(*menu, gameObject());
    if (!copy) return;
    copy->transform.localPosition = {};
    copy->transform.localRotation = 0.0f;
    copy->SetActive(false);
    PauseMenu = copy;
}

void PauseManager::Update() {
    // Backspace is the phone's back key; Escape is the desktop's; Start a controller's.
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace) ||
        engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
        engine::Input::GetGamepadButtonDown(0, engine::GamepadButton::Start) ||
        engine::Input::GetGamepadButtonDown(1, engine::GamepadButton::Start)) {
        // A held game also counts as paused, so the keys take the Resume branch, which the hold
        // refuses.
        if (_gameIsPaused)
            Resume();
        else
            Pause(true);
    }
}

void PauseManager::OnDestroy() {
    allButtons.clear();
    // Another manager may already have taken over Instance and the hook; clearing them here would
    // cut it off.
    if (Instance != this) return;
    Instance = nullptr;
    BattleHooks::ResumeGame = nullptr;
}

void PauseManager::Pause(bool createPanel) {
    if (_gameIsHeld) return;
    SetActiveAll(false);
    if (createPanel)
        if (engine::GameObject* menu = PauseMenu.Get()) menu->SetActive(true);
    engine::Time::timeScale = 0.0f;
    _gameIsPaused = true;
}

void PauseManager::Resume() {
    if (_gameIsHeld) return;
    SetActiveAll(true);
    if (engine::GameObject* menu = PauseMenu.Get()) menu->SetActive(false);
    engine::Time::timeScale = 1.0f;
    _gameIsPaused = false;
}

void PauseManager::SetPause(bool state) {
    if (state)
        Pause(true);
    else
        Resume();
}

void PauseManager::StopGame(bool state) {
    if (!state) {
        // The hold must go first, or Resume would return at its own check and leave time at 0.
        _gameIsHeld = false;
        Resume();
        return;
    }
    _gameIsHeld = true;
    // A player's pause menu gives way to the holder's own panel.
    if (engine::GameObject* menu = PauseMenu.Get()) menu->SetActive(false);
    SetActiveAll(false);
    engine::Time::timeScale = 0.0f;
    _gameIsPaused = true;
}

void PauseManager::SetActiveAll(bool state) {
    for (auto& button : allButtons)
        if (ButtonPause* b = button.Get())
            if (b->gameObject()->IsActiveSelf() != state) b->gameObject()->SetActive(state);
}

void PauseManager::Register(ButtonPause* button) {
    for (auto& b : allButtons)
        if (b.Get() == button) return;
    allButtons.emplace_back(button);
}

void PauseManager::Unregister(ButtonPause* button) {
    // Register adds a button at most once, so the first match is enough; returning right after
    // erase avoids the invalidated iterator.
    for (auto it = allButtons.begin(); it != allButtons.end(); ++it)
        if (it->Get() == button) {
            allButtons.erase(it);
            return;
        }
}

}  // namespace game
