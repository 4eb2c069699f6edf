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

namespace {
ShopDataSynchronizer* ViewedShop() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->shopDataSynchronizer : nullptr;
}
}  // namespace

void ShopDataViewer::Start() {
    if (ShopDataSynchronizer* s = ViewedShop()) {
        engine::Ref<ShopDataViewer> self(this);
        token = s->OnDataChanged.AddListener([self] {
            if (ShopDataViewer* v = self.Get()) v->Render();
        });
    }
    Render();
}

void ShopDataViewer::OnDestroy() {
    if (ShopDataSynchronizer* s = token ? ViewedShop() : nullptr) s->OnDataChanged.RemoveListener(token);
    token = 0;
}

void ShopDataViewer::Render() {
    ShopDataSynchronizer* s = ViewedShop();
    if (engine::Text* t = coins.Get())
        t->text = s ? std::to_string(s->gameProgressData.GetCoins()) : std::string();
    if (engine::Text* t = gems.Get())
        t->text = s ? std::to_string(s->gameProgressData.GetGems()) : std::string();
}

}  // namespace game
