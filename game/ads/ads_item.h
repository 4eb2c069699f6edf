#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/resources/asset.h"
#include "game/ads/ad_type.h"

namespace game {

/// One advertising unit (authored record, "$type": "AdsItem"): the unit id is a setting, kept
/// in the game's data rather than in code.
class AdsItem : public engine::Asset {
public:
    std::string _name = "Ad unit";
    game::AdType adType = game::AdType::Interstitial;
    AdNetworkType networkType = AdNetworkType::AdMob;
    /// The advertising unit id; a placeholder of zeros until authored.
    std::string id = "ca-app-pub-0000000000000000/0000000000";

    const std::string& Name() const { return _name; }
    game::AdType AdType() const { return adType; }
    AdNetworkType NetworkType() const { return networkType; }
    const std::string& ID() const { return id; }

    static void Describe(engine::TypeDescriptor<AdsItem>& d);
};

}  // namespace game
