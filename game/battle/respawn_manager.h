#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/ads/ad_type.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The respawn panel of a one-player battle: when the player's unit dies the game freezes and a
/// ten-second countdown in real time offers a revive for gems (2, doubling with each revive) or
/// for a rewarded advertisement; when it runs out the battle is lost.
class RespawnManager : public engine::Component {
public:
    /// Seconds of a countdown.
    static constexpr int timeDefault = 10;
    /// Headless runs: a revive for gems is tried as soon as the panel opens.
    static bool ReviveWithGems;

    int timeLeft = timeDefault;
    engine::Ref<engine::Text> labelTime;
    /// Gems asked for the next revive in this battle.
    int gemsPrice = 2;
    engine::Ref<engine::Text> labelGemsPrice;
    /// The panel's two buttons (bound to ReviveForGems and ReviveForAds).
    engine::Ref<engine::Button> buttonGems;
    engine::Ref<engine::Button> buttonAds;

    /// Opens a new countdown: stops the game, shows 10 and the price, starts counting.
    void ReInit();
    void ReviveForGems();
    void ReviveForAds();
    /// The rewarded advertisement's earned reward.
    void OnGivePrize(const AdReward& reward);
    /// Closes the panel with a revive (true) or a defeat (false).
    void Respawn(bool state);
    /// One second of the countdown has passed.
    void Tick();

    void Awake() override;
    const char* TypeName() const override { return "RespawnManager"; }
    static void Describe(engine::TypeDescriptor<RespawnManager>& d);

private:
    engine::Routine Countdown();
    void ShowTime();
    bool open = false;
    bool bound = false;
};

}  // namespace game
