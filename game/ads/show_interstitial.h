#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// On a screen that may show an interstitial advertisement when it opens: before its first frame,
/// with the authored chance, the advertising manager shows one if it has one loaded.
class ShowInterstitial : public engine::Component {
public:
    /// Percent.
    int chance = 0;

    void Start() override;
    const char* TypeName() const override { return "ShowInterstitial"; }
    static void Describe(engine::TypeDescriptor<ShowInterstitial>& d);
};

}  // namespace game
