#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "game/units/power_type.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class Template;
}  // namespace engine

namespace game {

/// What one human player sees: a camera that follows the player's unit inside the map's limits,
/// with the player's own interface (sticks, health bar, reload fill, power-ups, hit glow). Made
/// from a view template by ControllerUI and lent to one player unit's driver at a time.
class PlayerView : public engine::Component {
public:
    /// The view's camera; its screen area is authored in the template.
    engine::Ref<engine::Camera> cam;
    /// The view's own interface.
    engine::Ref<engine::Canvas> canvas;
    /// The aim marker placed on the player's unit.
    engine::Ref<engine::GameObject> predictingDot;
    /// The marker around the player's unit.
    engine::Ref<engine::GameObject> playerOutline;
    /// The red glow shown when the unit is hit; opacity 0 at rest.
    engine::Ref<engine::CanvasGroup> DamageGlow;
    /// The glow's current fade.
    engine::TweenHandle fadeTween;
    /// Allowed (min, max) of the camera centre's x and y.
    engine::Vector2 maxXPositions{50.0f, 50.0f};
    engine::Vector2 maxYPositions{50.0f, 50.0f};
    /// Share of the view's height that the interface covers at the top (the bars, the pause
    /// button). The camera may rise that much past the playable area's top, so a unit at the top
    /// edge is still shown below the interface. Authored per view; 0 by default.
    float hudTop = 0.0f;

    /// Marker templates used when the asset container has none (authored on the view template).
    std::shared_ptr<engine::Template> outlineTemplate;
    std::shared_ptr<engine::Template> predictorTemplate;

    /// The unit the camera follows.
    engine::GameObject* target() const { return _target.Get(); }
    void target(engine::GameObject* t) { _target = t; }
    void SetTarget(engine::GameObject* t) { _target = t; }

    /// Puts the outline and the aim marker on the target (making them when the view has none).
    void OnInputSetup();
    /// Camera limits from the battle's map bounds, for this view's own camera.
    void InitBounds();
    /// Switches the camera's and the canvas's scene objects.
    void SetActive(bool state);
    /// Destroys the view's scene object.
    void Delete();
    /// The hit glow: up to full over 0.3 s, held 0.3 s, back to none over 0.3 s (game time). A hit
    /// during a running glow starts over from the current opacity.
    void TweenDamage(float damage);
    /// Stops the glow's running fade and fades it to endValue over duration, then calls end.
    void FadeTo(float endValue, float duration, std::function<void()> end);
    /// Sets the camera's orthographic size and recomputes the limits.
    void SetCameraSize(float size);

    /// The health bar's fill becomes curVal / maxVal.
    virtual void HealthbarSet(float maxVal, float curVal) = 0;
    /// The reload indicator over duration seconds.
    virtual void ReloadAnim(float duration) = 0;
    /// Adds a picked-up power-up to the power-up bar.
    virtual void UsePowerUp(PowerType t, float duration) = 0;
    /// The desktop form: hides the on-screen controls.
    virtual void ToPcMode() = 0;

    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeDescriptor<PlayerView>& d);

protected:
    /// Follows the target inside the limits (also run right after taking a target).
    void Follow();
    engine::GameObject* MakeMarker(const std::shared_ptr<engine::Template>& preferred,
                                   const std::shared_ptr<engine::Template>& fallback, const char* name);
    static void AttachTo(engine::GameObject* marker, engine::GameObject* unit);
    static void SetShown(engine::GameObject* o, bool shown);
    /// The shared parts of the concrete views: a fill set to a share, a fill run linearly to full,
    /// and the power-up bar.
    static void SetFill(engine::Image* image, float share);
    static void MakeFillBar(engine::Image* image);
    static engine::TweenHandle FillToFull(engine::Image* image, float duration, engine::TweenHandle running);
    static void AddPowerUp(engine::GameObject* bar, PowerType t, float duration);

private:
    engine::Routine Glow();
    engine::Ref<engine::GameObject> _target;
    uint64_t glowRoutine = 0;
    float boundsAspect = 0.0f;  // the camera aspect the limits were computed for
};

}  // namespace game
