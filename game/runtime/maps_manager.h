#pragma once

#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "game/runtime/map_preview.h"
#include "game/runtime/scriptable_singleton.h"

namespace game {

/// The map previews of each unit kind, for the map selection.
class MapsManager : public ScriptableSingleton<MapsManager> {
public:
    std::vector<MapPreview> TankMaps;
    std::vector<MapPreview> ShipMaps;
    std::vector<MapPreview> SoldiersMaps;

    static void Describe(engine::TypeDescriptor<MapsManager>& d);
};

}  // namespace game
