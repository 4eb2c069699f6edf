#include "game/ads/show_interstitial.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/ads/ads_greenhouse.h"
#include "game/runtime/ranger.h"

namespace game {

void ShowInterstitial::Describe(engine::TypeDescriptor<ShowInterstitial>& d) {
    d.Field("chance", &ShowInterstitial::chance);
}
REGISTER_COMPONENT(ShowInterstitial);

void ShowInterstitial::Start() {
    // The chance test draws from [0, 100], so a draw of exactly 100 would refuse a sure thing.
    const bool show = chance >= 100 || Varnok::Ranger::Chance(float(chance), 100.0f);
    if (show && AdsGreenhouse::Instance) AdsGreenhouse::Instance->ShowInsterstitial();
}

}  // namespace game
