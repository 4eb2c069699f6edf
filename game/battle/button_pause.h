#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// The pause button of the battle screen. It registers with the pause manager (when one exists
/// as it is created) to be hidden while paused, and pauses when its button is clicked.
class ButtonPause : public engine::Component {
public:
    /// The button hides while the game is paused.
    bool DeactivateOnPause = true;

    /// With a pause manager present: true pauses with the menu, false resumes; nothing without one.
    void SetPause(bool state);

    void Awake() override;
    const char* TypeName() const override { return "ButtonPause"; }
    static void Describe(engine::TypeDescriptor<ButtonPause>& d);
};

}  // namespace game
