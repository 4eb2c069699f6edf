/*
 * Fills a map's card with its name and its preview sprite, tinted in the ground's colour. SetData
 * keeps the preview, then has GroundColour search the map's JSON for a renderer that draws the
 * same sprite; that colour goes to the image, or white if none is found. The match is by asset
 * path, so the map data and the sprite have to spell it the same way.
 */
#include "game/menus/map_card.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

namespace {
// The ground pictures are grey: a map colours its ground with the renderer's colour. The card
// shows the picture in that colour, or water, asphalt and grass would all look the same.
std::optional<engine::Color> GroundColour(const nlohmann::ordered_json& object, const std::string& sprite) {
    if (!object.is_object()) return std::nullopt;
    // An object's own components are tried before its children, and the first match in this
    // depth-first order wins.
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (const auto& c : *components) {
            if (!c.is_object() || c.value("type", std::string()) != "SpriteRenderer") continue;
            auto s = c.find("sprite");
            if (s == c.end() || !s->is_object() || s->value("asset", std::string()) != sprite) continue;
            auto color = c.find("color");
            // Only a colour of exactly four numbers is taken, so the conversions below cannot meet
            // another type. A malformed one is passed over and the search goes on.
            if (color == c.end() || !color->is_array() || color->size() != 4) continue;
            bool numbers = true;
            for (const auto& v : *color) numbers = numbers && v.is_number();
            if (!numbers) continue;
            return engine::Color{(*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>(),
                                 (*color)[3].get<float>()};
        }
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children)
            if (auto found = GroundColour(child, sprite)) return found;
    return std::nullopt;
}
}  // namespace

void MapCard::Describe(engine::TypeDescriptor<MapCard>& d) {
    d.Field("imagePlace", &MapCard::imagePlace);
    d.Field("mapName", &MapCard::mapName);
}
REGISTER_COMPONENT(MapCard);

void MapCard::SetData(const MapPreview& preview) {
    mapData = preview;
    if (engine::Image* i = imagePlace.Get()) {
        // Sprite and colour are both set on each call, so a card filled a second time keeps
        // nothing of the earlier map's picture or tint.
        i->sprite = preview.sprite ? engine::SpriteHandle::From(*preview.sprite) : engine::SpriteHandle{};
        std::optional<engine::Color> ground;
        if (preview.map && preview.sprite)
            ground = GroundColour(preview.map->Data(), preview.sprite->GetPath());
        i->color = ground.value_or(engine::Color::White());
    }
    // A preview without a map gives an empty name, which is still shown and logged.
    std::string name = preview.map ? preview.map->GetName() : std::string();
    if (engine::Text* t = mapName.Get()) t->text = name;
    engine::Debug::Log(name);
}

}  // namespace game
