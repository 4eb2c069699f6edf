#pragma once

#include "engine/render/sprite_handle.h"

namespace game {

class Unit;

/// The still picture of a unit on its cards: the hull or body, and the turret or gun drawn over
/// it (none for ships, whose sails belong to the template).
struct UnitPicture {
    static engine::SpriteHandle Base(const Unit& unit);
    static engine::SpriteHandle Top(const Unit& unit);
};

}  // namespace game
