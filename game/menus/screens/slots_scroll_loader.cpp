/*
 * On start, copies the chest queue from the chests synchronizer and lays out one tile per slot in
 * a centred row, handing each queued chest to the tile at its index.
 */
#include "game/menus/screens/slots_scroll_loader.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/screens/slot_item.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void SlotsScrollLoader::Describe(engine::TypeDescriptor<SlotsScrollLoader>& d) {
    d.Field("SlotItem", &SlotsScrollLoader::SlotItem);
    d.Field("spacing", &SlotsScrollLoader::spacing);
}
REGISTER_COMPONENT(SlotsScrollLoader);

void SlotsScrollLoader::Start() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    ChestsSynchronizer* sync = holder ? holder->chestsSynchronizer : nullptr;
    // Without a synchronizer the queue is empty and three bare tiles are made.
    chests = sync ? sync->data.GetChests() : std::vector<std::shared_ptr<Chest>>{};
    LoadSlots(sync ? sync->data.GetSlots() : 3);
}

void SlotsScrollLoader::LoadSlots(int amount) {
    // Done before the tiles are added, so child 0 is one the object already had.
    if (gameObject()->ChildCount() > 0) gameObject()->GetChild(0)->SetActive(false);
    if (!SlotItem) return;
    // Centres the row on 0: three tiles 170 apart sit at -170, 0 and 170.
    const float first = -0.5f * spacing * float(amount - 1);
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* tile = engine::Instantiate(SlotItem, gameObject());
        if (!tile) return;
        tile->name = "Slot" + std::to_string(i);
        if (auto* rect = tile->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {first + spacing * i, 0};
        auto* item = tile->GetComponent<game::SlotItem>();
        // Slots past the end of the queue keep their tile but get no chest.
        if (!item || size_t(i) >= chests.size()) continue;
        item->SetChest(chests[size_t(i)]);
        item->SetID(i);
        item->SetAsChestInProgress(i == 0);
    }
}

}  // namespace game
