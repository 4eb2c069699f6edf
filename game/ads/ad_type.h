#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class AdType : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };

/// The advertising network an ad unit belongs to; kept with the unit, no rule reads it.
enum class AdNetworkType : int32_t { AdMob = 0, Unity = 1 };

/// What the network reports on an earned reward; the game does not read it.
struct AdReward {
    std::string Type;
    double Amount = 0.0;
};

}  // namespace game
