#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "game/menus/abstract_popup.h"
#include "game/menus/popup_data.h"
#include "game/ui_fx/button_ui.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// A modal message window: title, message, close button and up to three buttons, filled from its
/// data. The template binds its buttons; every button closes the window after its action.
class PopupWindow : public AbstractPopup {
public:
    PopupWindowData data;
    engine::Ref<engine::Text> topLabel;
    engine::Ref<engine::Text> infoLabel;
    engine::Ref<engine::GameObject> buttonExit;
    ButtonUI buttonDecline;
    ButtonUI buttonAccept;
    ButtonUI buttonAlternate;

    /// Stores the data and renders it.
    void SetData(const PopupWindowData& d);
    /// Translates the texts when asked (the "Popup" group), shows the close button when the data
    /// asks, and sets each button from its record.
    void Render();
    void OnButtonDeclineClick();
    void OnButtonAcceptClick();
    void OnButtonAlternateClick();

    void Awake() override;
    const char* TypeName() const override { return "PopupWindow"; }
    static void Describe(engine::TypeDescriptor<PopupWindow>& d);
};

}  // namespace game
