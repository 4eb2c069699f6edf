/*
 * Registers the map descriptor as a component and ties its fields to the names used in map data.
 * The strings are the link to maps already authored, so renaming one means changing those maps
 * too.
 */
#include "game/battle/map_loading_script.h"

#include "engine/reflect/component_registry.h"
#include "game/battle/camera_bounds_2d.h"
#include "game/battle/game_type_names.h"

namespace game {

void MapLoadingScript::Describe(engine::TypeDescriptor<MapLoadingScript>& d) {
    d.Field("MapName", &MapLoadingScript::MapName);
    d.Field("Bounds", &MapLoadingScript::Bounds);
    d.Field("GameTypes", &MapLoadingScript::GameTypes);
    d.Field("SpawnerRed", &MapLoadingScript::SpawnerRed);
    d.Field("SpawnerBlue", &MapLoadingScript::SpawnerBlue);
    d.Field("SpawnerOutsider", &MapLoadingScript::SpawnerOutsider);
    d.Field("DropPoints", &MapLoadingScript::DropPoints);
}
REGISTER_COMPONENT(MapLoadingScript);

}  // namespace game
