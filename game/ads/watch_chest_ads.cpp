/*
 * Turns a click on the object's own Button into a request for a rewarded advertisement, and the
 * reward into OnVideoWatched. Without a Button, only direct calls to Click ask for one.
 */
#include "game/ads/watch_chest_ads.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/ads/ads_greenhouse.h"

namespace game {

void WatchChestAds::Describe(engine::TypeDescriptor<WatchChestAds>&) {}
REGISTER_COMPONENT(WatchChestAds);

void WatchChestAds::Awake() {
    engine::Ref<WatchChestAds> self(this);
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (WatchChestAds* w = self.Get()) w->Click();
        });
}

bool WatchChestAds::Click() {
    engine::Ref<WatchChestAds> self(this);
    // The reward comes later than the click, so the callback keeps a Ref and raises nothing if
    // this component has gone by then.
    return AdsGreenhouse::TryShowRewarded(2, [self](const AdReward&) {
        if (WatchChestAds* w = self.Get()) w->OnVideoWatched.Invoke();
    });
}

}  // namespace game
