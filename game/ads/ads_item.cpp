/*
 * Gives the two ad enums their text names and binds the four fields of an ad unit record, so that
 * reflection can reach them by name.
 */
#include "game/ads/ads_item.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"

ENGINE_ENUM_NAMES(game::AdType, "Banner", "Interstitial", "Rewarded");
ENGINE_ENUM_NAMES(game::AdNetworkType, "AdMob", "Unity");

namespace game {

void AdsItem::Describe(engine::TypeDescriptor<AdsItem>& d) {
    d.Field("_name", &AdsItem::_name);
    d.Field("adType", &AdsItem::adType);
    d.Field("networkType", &AdsItem::networkType);
    d.Field("id", &AdsItem::id);
}
REGISTER_ASSET(AdsItem);

}  // namespace game
