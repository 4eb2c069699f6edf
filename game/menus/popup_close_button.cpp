/*
 * Makes a click on the object's Button close the popup found among its parents; the search runs at
 * each click, so the button may be moved under another popup after Awake.
 */
#include "game/menus/popup_close_button.h"

#include "engine/core/object.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/menus/abstract_popup.h"

namespace game {

void PopupCloseButton::Describe(engine::TypeDescriptor<PopupCloseButton>&) {}
REGISTER_COMPONENT(PopupCloseButton);

void PopupCloseButton::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<PopupCloseButton> self(this);
    button->onClick.AddListener([self] {
        if (PopupCloseButton* b = self.Get())
            if (auto* popup = b->gameObject()->GetComponentInParent<AbstractPopup>()) popup->Close();
    });
}

}  // namespace game
