/*
 * Runs one message window: Awake wires the buttons to their actions, SetData stores the content
 * and Render writes it into the labels and buttons. The wiring looks up buttons through the bound
 * icons and texts, not through the data, so new data needs no new listeners. A click runs the
 * button's action and then closes the window if it still exists. Parts the template leaves unbound
 * are skipped.
 */
#include "game/menus/popup_window.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_codec.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/menu_texts.h"

namespace game {

void PopupWindow::Describe(engine::TypeDescriptor<PopupWindow>& d) {
    d.Field("topLabel", &PopupWindow::topLabel);
    d.Field("infoLabel", &PopupWindow::infoLabel);
    d.Field("buttonExit", &PopupWindow::buttonExit);
    d.Field("buttonDecline", &PopupWindow::buttonDecline);
    d.Field("buttonAccept", &PopupWindow::buttonAccept);
    d.Field("buttonAlternate", &PopupWindow::buttonAlternate);
}
REGISTER_COMPONENT(PopupWindow);

namespace {
// A ButtonUI knows its icon and text but not the clickable object, so the Button is searched
// upwards from the icon, or from the text when there is no icon. Null when neither is bound or no
// Button is found.
engine::Button* PopupButtonOf(const ButtonUI& b) {
    engine::Component* c = b.Icon ? static_cast<engine::Component*>(b.Icon.Get())
                                  : static_cast<engine::Component*>(b.Text.Get());
    return c ? c->gameObject()->GetComponentInParent<engine::Button>() : nullptr;
}

void ShowPopupButton(const ButtonUI& b, const ButtonData& d) {
    // Switches the Button's whole object, so its icon and text disappear with it.
    if (engine::Button* button = PopupButtonOf(b)) button->gameObject()->SetActive(d.Exists);
}
}  // namespace

void PopupWindow::Awake() {
    AbstractPopup::Awake();
    engine::Ref<PopupWindow> self(this);
    auto bind = [&self](const ButtonUI& b, void (PopupWindow::*action)()) {
        if (engine::Button* button = PopupButtonOf(b))
            button->onClick.AddListener([self, action] {
                if (PopupWindow* w = self.Get()) {
                    (w->*action)();
                    // The action may destroy this window, for example by loading another scene, so
                    // the Ref is read again before closing.
                    if ((w = self.Get())) w->Close();
                }
            });
    };
    bind(buttonDecline, &PopupWindow::OnButtonDeclineClick);
    bind(buttonAccept, &PopupWindow::OnButtonAcceptClick);
    bind(buttonAlternate, &PopupWindow::OnButtonAlternateClick);
    // Unlike the other three, the exit button is bound as an object that carries the Button
    // itself, and it has no action besides closing.
    if (engine::GameObject* exit = buttonExit.Get())
        if (auto* button = exit->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                if (PopupWindow* w = self.Get()) w->Close();
            });
}

void PopupWindow::SetData(const PopupWindowData& d) {
    data = d;
    Render();
}

void PopupWindow::Render() {
    // The labels are translated in local copies, so data keeps their original keys.
    std::string title = data.topLabel, info = data.infoLabel;
    if (data.translate) {
        title = MenuTexts::Translate("Popup", title);
        info = MenuTexts::Translate("Popup", info);
        // Button texts are translated inside data because those same records are handed to Set
        // below; this must therefore come first. Empty texts are not looked up.
        for (ButtonData* b : {&data.buttonDecline, &data.buttonAccept, &data.buttonAlternate})
            if (!b->Text.empty()) b->Text = MenuTexts::Translate("Popup", b->Text);
    }
    if (engine::Text* t = topLabel.Get()) t->text = title;
    if (engine::Text* t = infoLabel.Get()) t->text = info;
    if (engine::GameObject* exit = buttonExit.Get()) exit->SetActive(data.buttonExit);
    buttonDecline.Set(&data.buttonDecline);
    buttonAccept.Set(&data.buttonAccept);
    buttonAlternate.Set(&data.buttonAlternate);
    // A button the data does not ask for is not shown, so a window never offers a dead button.
    ShowPopupButton(buttonDecline, data.buttonDecline);
    ShowPopupButton(buttonAccept, data.buttonAccept);
    ShowPopupButton(buttonAlternate, data.buttonAlternate);
}

// These handlers only run the action. Closing belongs to the listener made in Awake, so calling
// one directly leaves the window open.
void PopupWindow::OnButtonDeclineClick() { buttonDecline.Invoke(); }
void PopupWindow::OnButtonAcceptClick() { buttonAccept.Invoke(); }
void PopupWindow::OnButtonAlternateClick() { buttonAlternate.Invoke(); }

}  // namespace game
