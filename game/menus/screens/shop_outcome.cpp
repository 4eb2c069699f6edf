#include "game/menus/screens/shop_outcome.h"

#include "game/menus/menu_texts.h"
#include "game/menus/popup_data.h"
#include "game/menus/popup_manager.h"

namespace game {

void ShopOutcome::Show(const std::string& what) {
    PopupManager* manager = PopupManager::Instance;
    if (!manager) return;
    PopupWindowData data;
    // Every window of the game shares one template; the not-enough-coins window names it.
    data.popup = manager->notEnoughCoins.popup;
    // The shop's own outcomes have their texts in the "Rewards" group, the shared ones in "Popup".
    const bool own = what == "Bought" || what == "AdFailed" || what == "AdSkipped";
    const std::string group = own ? "Rewards" : "Popup";
    data.translate = false;
    data.topLabel = MenuTexts::Translate(group, "TopLabel." + what);
    data.infoLabel = MenuTexts::Translate(group, "InfoLabel." + what);
    data.buttonExit = false;
    data.buttonAccept = ButtonData{true, {}, MenuTexts::Translate("Popup", "Button.Ok"), {}};
    manager->CreatePopup(data);
}

}  // namespace game
