#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The pause menu's "Controls" panel: each player's controls as their seat is set, the same text
/// as the first-battle hint. It closes with its back button and whenever the pause menu hides.
class ControlsPanel : public engine::Component {
public:
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> body;
    engine::Ref<engine::Button> closeButton;

    void Open();
    void Close();

    void Awake() override;
    void OnDisable() override { Close(); }
    const char* TypeName() const override { return "ControlsPanel"; }
    static void Describe(engine::TypeDescriptor<ControlsPanel>& d);
};

}  // namespace game
