#pragma once

#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/render/sprite_handle.h"
#include "engine/scene/component.h"
#include "engine/ui/event.h"

namespace engine {

class SpriteRenderer;

/// Frame animation: shows a list of pictures one after another on the object's SpriteRenderer
/// (explosions, muzzle flashes). Runs in game time unless told to use real time.
class SpriteAnimator : public Component {
public:
    std::vector<SpriteHandle> frames;
    float framesPerSecond = 12.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    /// Hide the picture once a non-looping animation has shown its last frame.
    bool hideOnEnd = false;
    /// Raised once when a non-looping animation has shown its last frame for its full time.
    Event<> onFinished;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    int CurrentFrame() const { return frame; }
    /// Seconds one pass of the frames lasts.
    float Length() const;

    const char* TypeName() const override { return "SpriteAnimator"; }
    void OnEnable() override;
    void Update() override;
    static void Describe(TypeDescriptor<SpriteAnimator>& d);

private:
    void Show(int index);
    float elapsed = 0.0f;
    int frame = 0;
    bool playing = false;
};

}  // namespace engine
