/*
 * Receives the available units and maps from a subscription, hands them to up to three selectors
 * and finally copies their choices into GameInfo. The selectors read the lists back through their
 * manager link, so the lists must be stored before Select is called. AcceptSelection reads only
 * what the selectors last stored.
 */
#include "game/battle/unit_selection_manager.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/template.h"
#include "game/battle/game_info.h"
#include "game/battle/ui_selector.h"
#include "game/units/unit.h"

namespace game {

void UnitSelectionManager::Describe(engine::TypeDescriptor<UnitSelectionManager>& d) {
    d.Field("cardPrefab", &UnitSelectionManager::cardPrefab);
    d.Field("mapPrefab", &UnitSelectionManager::mapPrefab);
    d.Field("player1", &UnitSelectionManager::player1);
    d.Field("player2", &UnitSelectionManager::player2);
    d.Field("map", &UnitSelectionManager::map);
}
REGISTER_COMPONENT(UnitSelectionManager);

void UnitSelectionManager::Awake() {
    engine::Ref<UnitSelectionManager> self(this);
    subscription.Subscribe(this, [self](const auto& units, const auto& maps) {
        if (UnitSelectionManager* m = self.Get()) m->SetSelection(units, maps);
    });
}

void UnitSelectionManager::OnDestroy() { subscription.Unsubscribe(); }

void UnitSelectionManager::Start() {
    // Only the unit selectors are shown here; the map selector is first selected by SetSelection.
    // While the unit list is empty, Select changes no card.
    for (UnitSelector* s : {player1.Get(), player2.Get()})
        if (s) {
            s->arrID = 0;
            s->Select();
        }
}

void UnitSelectionManager::SetSelection(const std::vector<std::shared_ptr<Unit>>& units,
                                        const std::vector<MapPreview>& maps) {
    avaliableUnits = units;
    avaliableMaps = maps;
    // The casts give the three pointers one common type, which the braced list needs.
    for (UISelector* s : {static_cast<UISelector*>(player1.Get()), static_cast<UISelector*>(player2.Get()),
                          static_cast<UISelector*>(map.Get())})
        if (s) {
            // An index left from the old list would point at an unrelated entry in the new one.
            s->arrID = 0;
            s->Select();
        }
}

void UnitSelectionManager::AcceptSelection() {
    auto nameOf = [](const engine::Ref<UnitSelector>& s) -> std::string {
        const UnitSelector* sel = s.Get();
        return sel && sel->selected ? sel->selected->FileName : std::string();
    };
    // Both names are overwritten even when empty, whereas the map name keeps its earlier value if
    // no map is chosen.
    GameInfo::VehicleNameP1 = nameOf(player1);
    GameInfo::VehicleNameP2 = nameOf(player2);
    if (const MapSelector* m = map.Get())
        if (m->selected.map) GameInfo::SetMapName(m->selected.map->GetName());
}

}  // namespace game
