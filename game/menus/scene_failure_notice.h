#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/menus/popup_data.h"

namespace game {

/// Tells the player, in a window over the screen they stay on, that the screen they asked for
/// could not be opened (its scene file is missing or broken). Lives with the run's systems.
class SceneFailureNotice : public engine::Component {
public:
    /// The window shown; its title, message and button text are filled in the player's language.
    PopupWindowData popup;

    /// Shows the window (no window without a popup manager: the log line stays).
    void Show();

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "SceneFailureNotice"; }
    static void Describe(engine::TypeDescriptor<SceneFailureNotice>& d);

private:
    int token = 0;
};

}  // namespace game
