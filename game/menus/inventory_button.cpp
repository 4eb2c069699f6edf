/*
 * Sets the marker once, in Start, by whether UnitsManager finds a unit with an available upgrade;
 * later changes to the units do not update it here.
 */
#include "game/menus/inventory_button.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/persistence/units_manager.h"

namespace game {

void InventoryButton::Describe(engine::TypeDescriptor<InventoryButton>& d) {
    d.Field("notification", &InventoryButton::notification);
}
REGISTER_COMPONENT(InventoryButton);

void InventoryButton::Start() {
    if (engine::GameObject* marker = notification.Get())
        marker->SetActive(UnitsManager::UnitWithAvailableUpgradeExists());
}

}  // namespace game
