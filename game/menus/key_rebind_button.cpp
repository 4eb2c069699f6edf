/*
 * Connects one key button to its panel and draws the button's label. A click goes to the panel's
 * BeginListening, and the panel calls Render back through RenderAll. No key is stored here: Render
 * reads the saved set afresh through the panel's static functions.
 */
#include "game/menus/key_rebind_button.h"

#include "engine/input/key_names.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menus/key_rebind_panel.h"

namespace game {

void KeyRebindButton::Describe(engine::TypeDescriptor<KeyRebindButton>& d) {
    d.Field("Player", &KeyRebindButton::Player);
    d.Field("Action", &KeyRebindButton::Action);
    d.Field("keyLabel", &KeyRebindButton::keyLabel);
    d.Field("panel", &KeyRebindButton::panel);
}
REGISTER_COMPONENT(KeyRebindButton);

void KeyRebindButton::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The listener holds a Ref and not a bare this, so a click after the component is gone
        // finds null and does nothing.
        engine::Ref<KeyRebindButton> self(this);
        button->onClick.AddListener([self] {
            KeyRebindButton* b = self.Get();
            if (KeyRebindPanel* p = b ? b->panel.Get() : nullptr) p->BeginListening(*b);
        });
    }
}

void KeyRebindButton::Render(bool waiting) {
    engine::Text* label = keyLabel.Get();
    if (!label) return;
    if (waiting) {
        label->text = "...";
        return;
    }
    const PlayerKeysData keys = KeyRebindPanel::Keys(Player);
    std::string text = engine::KeyNames::Label(KeyRebindPanel::KeyOf(keys, Action));
    // FireAlt has no button of its own, so the Fire label carries both keys as "first / second"; a
    // FireAlt without a key adds nothing.
    const engine::KeyCode alt = engine::KeyNames::FromName(keys.FireAlt);
    if (Action == "Fire" && alt != engine::KeyCode::None)
        text += std::string(" / ") + engine::KeyNames::Label(alt);
    label->text = text;
}

}  // namespace game
