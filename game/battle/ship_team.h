#pragma once

#include "game/battle/hp_sprites.h"
#include "game/battle/team.h"

namespace game {

/// A ship team: a team whose sails carry its colours.
class ShipTeam : public Team {
public:
    /// Large sail: whole, at medium and at low health.
    HpSprites Flags;
    HpSpritesTwo smallFlags;

    static void Describe(engine::TypeDescriptor<ShipTeam>& d);
};

}  // namespace game
