#include "game/units/hp_sprites.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/sprite.h"

namespace game {

void HpSpritesTwo::Describe(engine::TypeDescriptor<HpSpritesTwo>& d) {
    d.Field("fullHP", &HpSpritesTwo::fullHP);
    d.Field("dead", &HpSpritesTwo::dead);
}

void HpSprites::Describe(engine::TypeDescriptor<HpSprites>& d) {
    d.Base<HpSpritesTwo>();
    d.Field("mediumHP", &HpSprites::mediumHP);
    d.Field("lowHP", &HpSprites::lowHP);
}

}  // namespace game
