#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Object;
class RectTransform;
class SpriteRenderer;

/// Easing curves; OutQuad is the default (quick start, soft landing).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack
};

/// The value of an easing curve at t in [0, 1].
float EaseValue(Ease ease, float t);

/// A running tween, by id: safe to keep and use after the tween has ended (it then reads as
/// inactive and ignores calls).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id_) : id(id_) {}

    /// Still waiting or running.
    bool IsActive() const;
    /// Stops the tween; with complete, jumps to the end value and calls the completion first.
    void Kill(bool complete = false);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& SetEase(Ease ease);
    /// Runs on real time (unaffected by the time scale, so it works during a pause) when true.
    TweenHandle& SetUpdate(bool unscaledTime);
    /// Seconds to wait before starting.
    TweenHandle& SetDelay(float seconds);
    uint64_t Id() const { return id; }
    bool operator==(const TweenHandle&) const = default;

private:
    uint64_t id = 0;
};

/// Timed interpolations of interface and sprite properties. A tween takes its start value when it
/// starts, follows game time unless told to use real time, ends exactly on its end value, then
/// calls its completion. A tween whose target is destroyed ends quietly, without completion.
/// They advance once per frame after LateUpdate (hooked into the live world by the first tween).
class Tweens {
public:
    static TweenHandle Fade(CanvasGroup* group, float endAlpha, float seconds);
    static TweenHandle Fade(Graphic* graphic, float endAlpha, float seconds);
    static TweenHandle Fade(SpriteRenderer* sprite, float endAlpha, float seconds);
    static TweenHandle FillAmount(Image* image, float endValue, float seconds);
    /// Moves an interface element's pivot along x or y, in world units of its canvas (screen
    /// pixels for screen-space canvases).
    static TweenHandle MoveX(RectTransform* element, float endX, float seconds);
    static TweenHandle MoveY(RectTransform* element, float endY, float seconds);
    /// Moves a scene object's world position along x or y.
    static TweenHandle MoveX(GameObject* object, float endX, float seconds);
    static TweenHandle MoveY(GameObject* object, float endY, float seconds);
    /// Any float property of a live target.
    static TweenHandle To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                          float endValue, float seconds);
    /// Calls back after the given seconds (game time unless SetUpdate(true)).
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback);

    /// Kills every tween of a target; answers how many.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static size_t ActiveCount();
    /// Advances every tween to the current time (the frame hook calls it).
    static void Update();
};

}  // namespace engine
