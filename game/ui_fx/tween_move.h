#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Slides an interface element into place (the boss alert's ribbons), in screen pixels: along x
/// to the screen's centre less x, along y to the screen's top plus y.
class TweenMove : public engine::Component {
public:
    float x = 100.0f;
    float y = 0.0f;
    /// Seconds.
    float time = 1.0f;
    engine::Ref<engine::RectTransform> rt;

    virtual void Animate();

    void Start() override;
    const char* TypeName() const override { return "TweenMove"; }
    static void Describe(engine::TypeDescriptor<TweenMove>& d);
};

}  // namespace game
