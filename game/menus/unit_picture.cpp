/*
 * Picks a unit's card sprites by testing its concrete type at run time, and answers with a default
 * handle for types it does not know.
 */
#include "game/menus/unit_picture.h"

#include "engine/resources/sprite.h"
#include "game/units/ship.h"
#include "game/units/soldier.h"
#include "game/units/tank.h"

namespace game {

namespace {
// An unset sprite gives a default handle, so callers can test IsEmpty instead of a pointer.
engine::SpriteHandle HandleOf(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite ? engine::SpriteHandle::From(*sprite) : engine::SpriteHandle{};
}
}  // namespace

engine::SpriteHandle UnitPicture::Base(const Unit& unit) {
    if (auto* t = dynamic_cast<const Tank*>(&unit)) return HandleOf(t->hull);
    if (auto* s = dynamic_cast<const Soldier*>(&unit)) return HandleOf(s->body);
    if (auto* s = dynamic_cast<const Ship*>(&unit)) {
        // The assigned sprite comes first; for a FileName of "Frigate" the fallback is
        // "Sprites/Ships/Frigate_hull", used only when it is found.
        engine::SpriteHandle hull = HandleOf(s->HullSprites.fullHP);
        // Ship definitions leave their hull to the ship template; its picture is named after the ship.
        if (hull.IsEmpty())
            if (engine::SpriteHandle named =
                    engine::SpriteHandle::Load("Sprites/Ships/" + unit.FileName + "_hull");
                named.found)
                return named;
        return hull;
    }
    return {};
}

engine::SpriteHandle UnitPicture::Top(const Unit& unit) {
    if (auto* t = dynamic_cast<const Tank*>(&unit)) return HandleOf(t->turret);
    if (auto* s = dynamic_cast<const Soldier*>(&unit)) return HandleOf(s->gun);
    return {};
}

}  // namespace game
