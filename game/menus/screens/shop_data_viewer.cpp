/*
 * Start hands the shop record to the base viewer, and Render copies the coin and gem counts from
 * it into the two labels.
 */
#include "game/menus/screens/shop_data_viewer.h"

#include <string>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/text.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void ShopDataViewer::Describe(engine::TypeDescriptor<ShopDataViewer>& d) {
    d.Field("coins", &ShopDataViewer::coins);
    d.Field("gems", &ShopDataViewer::gems);
}
REGISTER_COMPONENT(ShopDataViewer);

void ShopDataViewer::Start() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    SetSynchronizer(holder ? holder->shopDataSynchronizer : nullptr);
}

void ShopDataViewer::Render() {
    // The cast gives null for a missing record or one of another type, and the labels are then
    // blanked instead of showing a false zero.
    auto* shop = dynamic_cast<ShopDataSynchronizer*>(synchronizer);
    if (engine::Text* t = coins.Get())
        t->text = shop ? std::to_string(shop->gameProgressData.GetCoins()) : std::string();
    if (engine::Text* t = gems.Get())
        t->text = shop ? std::to_string(shop->gameProgressData.GetGems()) : std::string();
}

}  // namespace game
