#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Image;
}

namespace game {

/// A full-screen flash: the image jumps to opaque and fades out over flashTimelength seconds of
/// game time. Bound to authored events (explosions, boss hits).
class FlashEffect : public engine::Component {
public:
    /// Seconds the flash takes to fade out.
    float flashTimelength = 0.2f;
    bool doCameraFlash = false;
    /// The flashing image; the image on the same object when not set.
    engine::Ref<engine::Image> flashImage;
    /// Game clock when the running flash started.
    float startTime = 0.0f;
    bool flashing = false;

    /// Starts one flash (restarting a running one).
    void CameraFlash();

    void Start() override;
    const char* TypeName() const override { return "FlashEffect"; }
    static void Describe(engine::TypeDescriptor<FlashEffect>& d);

private:
    engine::Image* Target();
    void SetAlpha(float a);
    engine::Routine Fade();
    uint64_t fadeRoutine = 0;
};

}  // namespace game
