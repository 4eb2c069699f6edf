/*
 * Describes the three map lists, and the map and sprite pair that forms each entry, to the
 * reflection layer by field name, then registers the manager as an asset type.
 */
#include "game/runtime/maps_manager.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"

namespace game {

void MapPreview::Describe(engine::TypeDescriptor<MapPreview>& d) {
    d.Field("map", &MapPreview::map);
    d.Field("sprite", &MapPreview::sprite);
}

void MapsManager::Describe(engine::TypeDescriptor<MapsManager>& d) {
    d.Field("TankMaps", &MapsManager::TankMaps);
    d.Field("ShipMaps", &MapsManager::ShipMaps);
    d.Field("SoldiersMaps", &MapsManager::SoldiersMaps);
}
REGISTER_ASSET(MapsManager);

}  // namespace game
