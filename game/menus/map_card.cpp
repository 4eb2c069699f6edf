/*
 * Fills a selection card from one MapPreview, keeping the preview in mapData and sending its
 * picture and name to the bound image and text.
 */
#include "game/menus/map_card.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void MapCard::Describe(engine::TypeDescriptor<MapCard>& d) {
    d.Field("imagePlace", &MapCard::imagePlace);
    d.Field("mapName", &MapCard::mapName);
}
REGISTER_COMPONENT(MapCard);

void MapCard::SetData(const MapPreview& preview) {
    mapData = preview;
    // A preview without a sprite assigns an empty handle, so a reused card does not keep the
    // former picture.
    if (engine::Image* i = imagePlace.Get())
        i->sprite = preview.sprite ? engine::SpriteHandle::From(*preview.sprite) : engine::SpriteHandle{};
    std::string name = preview.map ? preview.map->GetName() : std::string();
    if (engine::Text* t = mapName.Get()) t->text = name;
    engine::Debug::Log(name);
}

}  // namespace game
