/*
 * Gives menu buttons one shared click path: Awake subscribes to the Button on the object, and a
 * subclass supplies only Click.
 */
#include "game/battle/choice_buttons.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/menus/popup_manager.h"

namespace game {

void ChoiceButton::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<ChoiceButton> self(this);
        // Click is virtual, so the listener added by the base reaches the subclass's version; the
        // Ref turns a late click into nothing.
        button->onClick.AddListener([self] {
            if (ChoiceButton* b = self.Get()) b->Click();
        });
    }
}

void ButtonSettings::Describe(engine::TypeDescriptor<ButtonSettings>& d) {
    d.Field("popup", &ButtonSettings::popup);
}
REGISTER_COMPONENT(ButtonSettings);
void ButtonSettings::Click() {
    if (PopupManager::Instance && popup) PopupManager::Instance->CreatePopup(popup);
}

}  // namespace game
