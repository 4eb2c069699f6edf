#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/game_type.h"

namespace engine {
class GameObject;
}

namespace game {

class CameraBounds2D;

/// The descriptor every battle map carries: where each side enters, where power-ups may fall and
/// what the cameras may show.
class MapLoadingScript : public engine::Component {
public:
    /// Kept equal to the map object's own name.
    std::string MapName;
    engine::Ref<CameraBounds2D> Bounds;
    /// The unit kinds the map is made for; not consulted at run time.
    std::vector<GameType> GameTypes;
    engine::Ref<engine::GameObject> SpawnerRed;
    engine::Ref<engine::GameObject> SpawnerBlue;
    engine::Ref<engine::GameObject> SpawnerOutsider;
    /// Where power-up carriers may drop.
    std::vector<engine::Ref<engine::GameObject>> DropPoints;

    const char* TypeName() const override { return "MapLoadingScript"; }
    static void Describe(engine::TypeDescriptor<MapLoadingScript>& d);
};

}  // namespace game
