#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

class KeyRebindPanel;

/// One keyboard player's key for one action on the controls screen: it shows the key, and a
/// press asks its panel to wait for the new key.
class KeyRebindButton : public engine::Component {
public:
    /// 0 for player 1's keys, 1 for player 2's.
    int Player = 0;
    /// "Forward", "Left", "Right", "Back" or "Fire".
    std::string Action;
    engine::Ref<engine::Text> keyLabel;
    engine::Ref<KeyRebindPanel> panel;

    /// Shows the key the action has now ("..." while the panel waits for this one).
    void Render(bool waiting = false);

    void Awake() override;
    const char* TypeName() const override { return "KeyRebindButton"; }
    static void Describe(engine::TypeDescriptor<KeyRebindButton>& d);
};

}  // namespace game
