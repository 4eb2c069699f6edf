/*
 * Connects the three buttons of the pause panel to resuming the game, reloading through the
 * restart scene and returning to the main menu.
 */
#include "game/battle/panel_pause.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "game/battle/pause_manager.h"
#include "game/battle/scene_switch.h"

namespace game {

void PanelPause::Describe(engine::TypeDescriptor<PanelPause>& d) {
    d.Field("resumeButton", &PanelPause::resumeButton);
    d.Field("restartButton", &PanelPause::restartButton);
    d.Field("menuButton", &PanelPause::menuButton);
}
REGISTER_COMPONENT(PanelPause);

void PanelPause::Awake() {
    engine::Ref<PanelPause> self(this);
    // Takes the action as a member function pointer, so one helper serves all three buttons; a
    // button that is not assigned is skipped.
    auto bind = [&self](engine::Button* button, void (PanelPause::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                // The button may outlive the panel, so the Ref is tested at each click.
                if (PanelPause* p = self.Get()) (p->*action)();
            });
    };
    bind(resumeButton.Get(), &PanelPause::UnsetPause);
    bind(restartButton.Get(), &PanelPause::Restart);
    bind(menuButton.Get(), &PanelPause::ToMainMenu);
}

void PanelPause::UnsetPause() {
    if (PauseManager::Instance) PauseManager::Instance->Resume();
}

void PanelPause::Restart() { SceneSwitch("Restart").LoadScene(); }

void PanelPause::ToMainMenu() { SceneSwitch("MainMenu").LoadScene(); }

}  // namespace game
