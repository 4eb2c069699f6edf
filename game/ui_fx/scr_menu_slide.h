#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace game {

/// The sliding menu camera: the menu's panels lie side by side in world space and navigating
/// slides the camera to the panel chosen, while panels no longer needed are switched off (the one
/// being left stays visible while the camera slides away from it).
class scrMenuSlide : public engine::Component {
public:
    /// The latest created instance.
    static scrMenuSlide* Instance;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> Main;
    std::vector<engine::Ref<engine::GameObject>> panels;
    /// The latest targets; at most two remain after each change.
    std::deque<engine::Ref<engine::GameObject>> lastUsedPanels;
    engine::Ref<engine::GameObject> targetPanel;
    /// Snap distance (world units).
    float margin = 0.02f;
    /// Speed of the alternative smoothing (its smooth time is -cameraSpeed physics steps).
    float cameraSpeed = -45.0f;
    engine::Vector2 velocity{1.0f, 1.0f};
    bool SmoothMethod1 = true;

    void FocusOnMain();
    void FocusOn(engine::GameObject* panel);
    /// Focuses only in a one-player, respectively two-player, game.
    void FocusOnIf1Player(engine::GameObject* panel);
    void FocusOnIf2Players(engine::GameObject* panel);
    void SetCurrentPanel(engine::GameObject* panel);
    bool InQueue(const engine::GameObject* panel) const;
    void SetAllInactive();
    /// Switches a panel off after 3 s of game time unless it became a target again.
    engine::Routine SetInactive(engine::Ref<engine::GameObject> panel);
    /// Puts the camera on the target panel at once (pictures of a panel, tests).
    void SnapToTarget();

    ~scrMenuSlide() override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "scrMenuSlide"; }
    static void Describe(engine::TypeDescriptor<scrMenuSlide>& d);
};

/// A menu button that slides the menu camera to a panel (always, or only for one or two players).
class ButtonFocusPanel : public engine::Component {
public:
    enum class When { Always, If1Player, If2Players };
    engine::Ref<engine::GameObject> panel;
    When when = When::Always;

    void Click();
    void Awake() override;
    const char* TypeName() const override { return "ButtonFocusPanel"; }
    static void Describe(engine::TypeDescriptor<ButtonFocusPanel>& d);
};

}  // namespace game
