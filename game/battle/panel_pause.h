#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// The pause menu's actions: resume, and leaving the battle for the main menu or a restart.
class PanelPause : public engine::Component {
public:
    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> menuButton;

    /// The pause manager's Resume (the menu's resume button).
    void UnsetPause();
    /// Loads the battle scene again.
    void Restart();
    /// Loads the main menu.
    void ToMainMenu();

    void Awake() override;
    const char* TypeName() const override { return "PanelPause"; }
    static void Describe(engine::TypeDescriptor<PanelPause>& d);
};

}  // namespace game
