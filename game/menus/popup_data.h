#pragma once

#include <memory>
#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "game/ui_fx/button_ui.h"

namespace engine {
class Template;
}

namespace game {

/// Authored description of a window or panel: the template to create, and whether its texts are
/// keys of the "Popup" translation group.
struct AbstractPopupData {
    std::shared_ptr<engine::Template> popup;
    bool translate = true;

    static void Describe(engine::TypeDescriptor<AbstractPopupData>& d);
};

/// A panel (daily prize, settings): only its template.
struct PopupPanelData : AbstractPopupData {
    static void Describe(engine::TypeDescriptor<PopupPanelData>& d);
};

/// A modal message: a title, a message, an optional close button and up to three buttons.
/// Callers show copies, since showing translates the button texts in place.
struct PopupWindowData : AbstractPopupData {
    std::string topLabel;
    bool buttonExit = true;
    std::string infoLabel;
    ButtonData buttonDecline{false, {}, {}, {}};
    ButtonData buttonAccept{false, {}, {}, {}};
    ButtonData buttonAlternate{false, {}, {}, {}};

    static void Describe(engine::TypeDescriptor<PopupWindowData>& d);
};

}  // namespace game
