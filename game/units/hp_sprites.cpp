/*
 * Gives the longest resource path among a part's health looks and lists those looks for
 * reflection; the four-look type extends the two-look one in both.
 */
#include "game/units/hp_sprites.h"

#include <algorithm>

#include "engine/reflect/reflect.h"
#include "engine/resources/sprite.h"

namespace game {
namespace {
// An unset look counts as 0.
size_t PathLength(const std::shared_ptr<engine::Sprite>& s) { return s ? s->GetPath().size() : 0; }
}  // namespace

size_t HpSpritesTwo::LongestPath() const { return std::max(PathLength(fullHP), PathLength(dead)); }

size_t HpSprites::LongestPath() const {
    // With 12 from the base, 15 for mediumHP and lowHP unset, the result is 15.
    return std::max({HpSpritesTwo::LongestPath(), PathLength(mediumHP), PathLength(lowHP)});
}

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
