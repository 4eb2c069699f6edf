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
    const KeyBindings keys = KeyRebindPanel::Keys(Player);
    engine::KeyCode key = engine::KeyCode::None;
    if (Action == "Forward") key = keys.forward;
    if (Action == "Left") key = keys.left;
    if (Action == "Right") key = keys.right;
    if (Action == "Back") key = keys.back;
    if (Action == "Fire") key = keys.fire;
    std::string text = engine::KeyNames::Label(key);
    if (Action == "Fire" && keys.fireAlt != engine::KeyCode::None)
        text += std::string(" / ") + engine::KeyNames::Label(keys.fireAlt);
    label->text = text;
}

}  // namespace game
