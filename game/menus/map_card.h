#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/runtime/map_preview.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UnitFactory;

/// A map's card on the selection screen: its preview picture and its name.
class MapCard : public engine::Component {
public:
    MapPreview mapData;
    /// Not consulted.
    UnitFactory* factory = nullptr;
    engine::Ref<engine::Image> imagePlace;
    engine::Ref<engine::Text> mapName;

    /// Shows the preview and the name, and logs the name.
    void SetData(const MapPreview& preview);

    const char* TypeName() const override { return "MapCard"; }
    static void Describe(engine::TypeDescriptor<MapCard>& d);
};

}  // namespace game
