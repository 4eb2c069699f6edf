/*
 * Connects a clicked pause button to the pause manager, which is looked up afresh at each click
 * and left alone when there is none.
 */
#include "game/battle/button_pause.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/battle/pause_manager.h"

namespace game {

void ButtonPause::Describe(engine::TypeDescriptor<ButtonPause>& d) {
    d.Field("DeactivateOnPause", &ButtonPause::DeactivateOnPause);
}
REGISTER_COMPONENT(ButtonPause);

void ButtonPause::Awake() {
    if (DeactivateOnPause && PauseManager::Instance) PauseManager::Instance->Register(this);
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The listener holds a Ref rather than a bare this, so a click that comes after the
        // component is gone finds null and does nothing.
        engine::Ref<ButtonPause> self(this);
        button->onClick.AddListener([self] {
            if (ButtonPause* b = self.Get()) b->SetPause(true);
        });
    }
}

void ButtonPause::SetPause(bool state) {
    PauseManager* manager = PauseManager::Instance;
    if (!manager) return;
    if (state)
        manager->Pause(true);
    else
        manager->Resume();
}

}  // namespace game
