// The map card tints the ground picture as the map itself does, so maps look apart on the
// selection screen (the ground pictures are grey and take their colour from the map).

#include "game/menus/map_card.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace {

// Builds small map templates and checks which tint a card's Image ends up with. GroundChild makes
// one child with a SpriteRenderer and leaves the colour key out altogether when given null. Each
// case goes through Template::FromJson into a MapPreview, and MapCard::SetData then sets the
// colour, falling back to white when no usable ground colour is found.
nlohmann::ordered_json GroundChild(const std::string& sprite, nlohmann::ordered_json color) {
    nlohmann::ordered_json renderer = {{"type", "SpriteRenderer"}, {"sprite", {{"asset", sprite}}}};
    if (!color.is_null()) renderer["color"] = color;
    return {{"name", "Ground"}, {"components", nlohmann::ordered_json::array({renderer})}};
}

TEST(MapCard, TintsThePreviewWithTheMapsGroundColour) {
    struct Case {
        const char* name;
        nlohmann::ordered_json children;
        engine::Color expected;
    };
    const Case cases[] = {
        {"the ground's colour",
         nlohmann::ordered_json::array({GroundChild("Sprites/Ground/water", {0.2, 0.4, 0.8, 1})}),
         {0.2f, 0.4f, 0.8f, 1}},
        {"a renderer of another picture is not the ground",
         nlohmann::ordered_json::array({GroundChild("Sprites/Ground/sand", {0.9, 0.8, 0.5, 1})}),
         engine::Color::White()},
        {"a ground without a colour stays white",
         nlohmann::ordered_json::array({GroundChild("Sprites/Ground/water", nullptr)}),
         engine::Color::White()},
        {"a colour that is not four numbers is ignored",
         nlohmann::ordered_json::array({GroundChild("Sprites/Ground/water", "blue")}),
         engine::Color::White()},
        {"no children", nlohmann::ordered_json::array(), engine::Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject card("Card");
        auto* image = card.AddComponent<engine::Image>();
        image->color = {0.5f, 0.5f, 0.5f, 1};  // a tint left from the previous map must not stay
        auto* mapCard = card.AddComponent<game::MapCard>();
        // Wired by hand, because this card is made in code and not from a scene file.
        mapCard->imagePlace = engine::Ref<engine::Image>(image);
        game::MapPreview preview;
        preview.map = engine::Template::FromJson({{"name", "Archipelago"}, {"children", c.children}},
                                                 "Maps/Ships/Archipelago");
        preview.sprite = std::make_shared<engine::Sprite>();
        // This path is the same in each case and singles out the ground: a child with the same
        // sprite lends its colour, while the sand child's 0.9, 0.8, 0.5 is passed over and the
        // card turns white.
        preview.sprite->SetPath("Sprites/Ground/water");
        mapCard->SetData(preview);
        EXPECT_EQ(image->color, c.expected);
    }
}

}  // namespace
