#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/global_selection_data_loader.h"
#include "game/runtime/map_preview.h"

namespace engine {
class Template;
}

namespace game {

class MapSelector;
class Unit;
class UnitSelector;

/// Holds what the selection screen may choose from and writes the players' units and the map
/// into the game state when the choice is accepted.
class UnitSelectionManager : public engine::Component {
public:
    std::vector<std::shared_ptr<Unit>> avaliableUnits;
    std::vector<MapPreview> avaliableMaps;
    std::shared_ptr<engine::Template> cardPrefab;
    std::shared_ptr<engine::Template> mapPrefab;
    /// Any of the three may be absent.
    engine::Ref<UnitSelector> player1;
    engine::Ref<UnitSelector> player2;
    engine::Ref<MapSelector> map;

    /// The loader's event: keeps both lists and shows each selector's first entry.
    void SetSelection(const std::vector<std::shared_ptr<Unit>>& units, const std::vector<MapPreview>& maps);
    /// The players' unit file names (none without a selection) and, with a map selector and a
    /// chosen map, the map's name.
    void AcceptSelection();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "UnitSelectionManager"; }
    static void Describe(engine::TypeDescriptor<UnitSelectionManager>& d);

private:
    SelectionSubscription subscription;
};

}  // namespace game
