#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
}

namespace game {

/// A health bar on a slider (the boss's bar): full before its first frame, then the share of
/// health left.
class HealthBarUI : public engine::Component {
public:
    /// The bar; the slider on the same object when not set.
    engine::Ref<engine::Slider> slider;
    /// Full health.
    float maxHP = 1.0f;

    void SetMaxHP(float v) { maxHP = v; }
    /// The slider value becomes curVal / (maxHP × the slider's maximum).
    void HealthbarSet(float curVal);

    void Start() override;
    const char* TypeName() const override { return "HealthBarUI"; }
    static void Describe(engine::TypeDescriptor<HealthBarUI>& d);

private:
    engine::Slider* Bar();
};

}  // namespace game
