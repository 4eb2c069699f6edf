#include "game/menus/shop_outcome.h"

#include "game/menus/popup_data.h"
#include "game/menus/popup_manager.h"

namespace game {

void ShopOutcome::Show(const std::string& what) {
    PopupManager* manager = PopupManager::Instance;
    if (!manager) return;
    PopupWindowData data;
    // Every window of the game shares one template; the not-enough-coins window names it.
    data.popup = manager->notEnoughCoins.popup;
    data.translate = true;
    data.topLabel = "TopLabel." + what;
    data.infoLabel = "InfoLabel." + what;
    data.buttonExit = false;
    data.buttonAccept = ButtonData{true, {}, "Button.Ok", {}};
    manager->CreatePopup(data);
}

}  // namespace game
