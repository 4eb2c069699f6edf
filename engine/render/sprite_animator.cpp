/*
 * Steps a SpriteRenderer through a list of frames by elapsed time. Play restarts the clock and
 * shows the first frame, and Update works out the frame from the total time, so a slow step skips
 * frames instead of lagging.
 */
#include "engine/render/sprite_animator.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/render/sprite_codec.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

float SpriteAnimator::Length() const {
    return framesPerSecond > 0 ? float(frames.size()) / framesPerSecond : 0.0f;
}

void SpriteAnimator::Show(int index) {
    frame = index;
    if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) {
        if (index >= 0 && index < int(frames.size())) r->sprite = frames[size_t(index)];
        // Turns the renderer back on after hideOnEnd has switched it off.
        r->SetEnabled(true);
    }
}

void SpriteAnimator::Play() {
    elapsed = 0.0f;
    playing = !frames.empty();
    if (playing) Show(0);
}

void SpriteAnimator::Stop() { playing = false; }

void SpriteAnimator::OnEnable() {
    if (playOnAwake) Play();
}

void SpriteAnimator::Update() {
    if (!playing || framesPerSecond <= 0) return;
    elapsed += useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    int n = int(frames.size());
    // The small addition keeps rounding from holding back a frame when the product lands just
    // under a whole number.
    int index = int(std::floor(elapsed * framesPerSecond + 1e-4f));
    if (loop) {
        // Play refuses an empty list, so n was above zero when playing began.
        Show(index % n);
        return;
    }
    if (index < n) {
        if (index != frame) Show(index);
        return;
    }
    // Cleared before the event is raised, so a listener that calls Play keeps the animation
    // running.
    playing = false;
    if (hideOnEnd)
        if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) r->SetEnabled(false);
    onFinished.Invoke();
}

void SpriteAnimator::Describe(TypeDescriptor<SpriteAnimator>& d) {
    d.Field("frames", &SpriteAnimator::frames);
    d.Field("framesPerSecond", &SpriteAnimator::framesPerSecond);
    d.Field("loop", &SpriteAnimator::loop);
    d.Field("playOnAwake", &SpriteAnimator::playOnAwake);
    d.Field("useUnscaledTime", &SpriteAnimator::useUnscaledTime);
    d.Field("hideOnEnd", &SpriteAnimator::hideOnEnd);
}

REGISTER_COMPONENT(SpriteAnimator);

}  // namespace engine
