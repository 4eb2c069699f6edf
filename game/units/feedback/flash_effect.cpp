/*
 * Drives an image's alpha from the game clock. CameraFlash makes the image opaque and starts the
 * Fade coroutine, which lowers alpha each frame down to 0. Both share startTime and fadeRoutine,
 * so a new flash replaces the running one.
 */
#include "game/units/feedback/flash_effect.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace game {

void FlashEffect::Describe(engine::TypeDescriptor<FlashEffect>& d) {
    d.Field("flashTimelength", &FlashEffect::flashTimelength);
    d.Field("doCameraFlash", &FlashEffect::doCameraFlash);
    d.Field("flashImage", &FlashEffect::flashImage);
}
REGISTER_COMPONENT(FlashEffect);

engine::Image* FlashEffect::Target() {
    if (!flashImage) flashImage = gameObject()->GetComponent<engine::Image>();
    return flashImage.Get();
}

void FlashEffect::SetAlpha(float a) {
    if (engine::Image* img = Target()) img->color.a = a;
}

void FlashEffect::Start() { SetAlpha(0.0f); }

void FlashEffect::CameraFlash() {
    startTime = float(engine::Time::time);
    doCameraFlash = false;
    SetAlpha(1.0f);
    flashing = true;
    if (fadeRoutine) StopCoroutine(fadeRoutine);
    fadeRoutine = StartCoroutine(Fade());
}

engine::Routine FlashEffect::Fade() {
    for (;;) {
        // Waiting first means Fade cannot finish and zero fadeRoutine before CameraFlash has
        // stored the handle.
        co_await engine::WaitForNextFrame{};
        // With 0.2 seconds, t is 0.25 and alpha 0.75 after 0.05 seconds; a length of zero or less
        // ends the flash on the next frame.
        float t = flashTimelength > 0.0f ? (float(engine::Time::time) - startTime) / flashTimelength : 1.0f;
        t = std::min(t, 1.0f);
        SetAlpha(1.0f - t);
        if (t >= 1.0f) {
            flashing = false;
            fadeRoutine = 0;
            co_return;
        }
    }
}

}  // namespace game
