#pragma once

#include <memory>

#include "engine/reflect/reflect_fwd.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace game {

/// A map and its picture on the map card.
struct MapPreview {
    std::shared_ptr<engine::Template> map;
    std::shared_ptr<engine::Sprite> sprite;

    static void Describe(engine::TypeDescriptor<MapPreview>& d);
};

}  // namespace game
