/*
 * Switches between inventory rows: a click on tab i calls Show(i), which activates row i,
 * deactivates the others and recolours the tabs to match. Start wires the clicks, then picks the
 * first row to show from the game type.
 */
#include "game/menus/screens/inventory_tabs.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/battle/game_info.h"

namespace game {

void InventoryTabs::Describe(engine::TypeDescriptor<InventoryTabs>& d) {
    d.Field("tabs", &InventoryTabs::tabs);
    d.Field("rows", &InventoryTabs::rows);
    d.Field("selectedColor", &InventoryTabs::selectedColor);
    d.Field("idleColor", &InventoryTabs::idleColor);
}
REGISTER_COMPONENT(InventoryTabs);

void InventoryTabs::Start() {
    engine::Ref<InventoryTabs> self(this);
    for (size_t i = 0; i < tabs.size(); ++i)
        if (engine::GameObject* tab = tabs[i].Get())
            if (auto* button = tab->GetComponent<engine::Button>())
                button->onClick.AddListener([self, i] {
                    // i is captured by value, so each button keeps its own index after the loop
                    // ends.
                    if (InventoryTabs* t = self.Get()) t->Show(int(i));
                });
    // The game type's number serves as a row index, so the rows must follow the enum's order. With
    // 3 rows, 2 opens row 2, while 5 or -1 falls back to row 0.
    const int chosen = int(GameInfo::gameType);
    Show(chosen >= 0 && size_t(chosen) < rows.size() ? chosen : 0);
}

void InventoryTabs::Show(int index) {
    shown = index;
    for (size_t i = 0; i < rows.size(); ++i)
        if (engine::GameObject* row = rows[i].Get()) row->SetActive(int(i) == index);
    for (size_t i = 0; i < tabs.size(); ++i)
        if (engine::GameObject* tab = tabs[i].Get())
            if (auto* image = tab->GetComponent<engine::Image>())
                image->color = int(i) == index ? selectedColor : idleColor;
}

}  // namespace game
