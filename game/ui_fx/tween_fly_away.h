#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Flies an interface element in from the left to the screen's centre, holds it, and flies it
/// out to the right (the boss alert's panel), in screen pixels.
class TweenFlyAway : public engine::Component {
public:
    /// Seconds of the whole flight.
    float time = 1.0f;
    engine::Ref<engine::RectTransform> rt;

    virtual void Animate();

    void Start() override;
    const char* TypeName() const override { return "TweenFlyAway"; }
    static void Describe(engine::TypeDescriptor<TweenFlyAway>& d);

private:
    engine::Routine Fly();
};

}  // namespace game
