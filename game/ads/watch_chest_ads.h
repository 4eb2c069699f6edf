#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/event.h"

namespace game {

/// The advertisement button of the first chest tile: a rewarded advertisement of the second slot
/// that, watched to the end, raises OnVideoWatched (the tile then makes its chest ready).
class WatchChestAds : public engine::Component {
public:
    engine::Event<> OnVideoWatched;

    /// Asks for the advertisement; false (and nothing waits for a reward) when none is loaded.
    bool Click();

    void Awake() override;
    const char* TypeName() const override { return "WatchChestAds"; }
    static void Describe(engine::TypeDescriptor<WatchChestAds>& d);
};

}  // namespace game
