#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// Base of every window and panel the popup manager shows: registers with the manager before
/// its first frame (which shows the dimming layer) and leaves it when destroyed.
class AbstractPopup : public engine::Component {
public:
    /// Deactivates the window's object.
    void Hide();
    /// Destroys the window.
    void Close();

    void Start() override;
    void OnDestroy() override;

private:
    bool registered = false;
};

/// A panel with no behaviour of its own (the settings).
class PopupPanel : public AbstractPopup {
public:
    const char* TypeName() const override { return "PopupPanel"; }
    static void Describe(engine::TypeDescriptor<PopupPanel>& d);
};

}  // namespace game
