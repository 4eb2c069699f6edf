#pragma once

#include <cstddef>
#include <memory>

#include "engine/reflect/reflect_fwd.h"

namespace engine {
class Sprite;
}

namespace game {

/// Two looks of a part: undamaged and destroyed.
struct HpSpritesTwo {
    std::shared_ptr<engine::Sprite> fullHP;
    std::shared_ptr<engine::Sprite> dead;

    /// The longest resource path of the looks set (0 when none is).
    size_t LongestPath() const;

    static void Describe(engine::TypeDescriptor<HpSpritesTwo>& d);
};

/// Four looks of a part: undamaged, at medium and at low health, destroyed.
struct HpSprites : HpSpritesTwo {
    std::shared_ptr<engine::Sprite> mediumHP;
    std::shared_ptr<engine::Sprite> lowHP;

    size_t LongestPath() const;

    static void Describe(engine::TypeDescriptor<HpSprites>& d);
};

}  // namespace game
