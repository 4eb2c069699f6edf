#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class GameObject;
class Selectable;
}  // namespace engine

namespace game {

class AbstractPopup;
class NavigationScope;

/// Keyboard and game-controller use of a menu scene, and the click sound of its buttons: arrows,
/// the left stick or the pad move the focus to the nearest control in that direction, Enter or A
/// presses it, Escape or B closes the topmost popup or presses the screen's back button. The
/// focus stays within the topmost popup, else within the shown NavigationScope in front, else
/// within the menu panel the camera slides to.
class MenuNavigator : public engine::Component {
public:
    /// The screen's back button; without one, the control named "Back" in sight.
    engine::Ref<engine::Button> backButton;
    /// Works only in popups and shown NavigationScopes (a battle, where the arrows and Enter drive
    /// units while no panel is up).
    bool scopedOnly = false;
    /// The frame drawn round the focused control; made when first needed.
    engine::Ref<engine::GameObject> focusFrame;
    engine::Ref<engine::Selectable> focused;
    /// Set while a control reads raw keys (a key being remapped, a name being typed): the
    /// navigator then leaves keys and the controller alone.
    static bool KeyboardHeld;

    /// Moves the focus one step in a direction (x, y of -1, 0 or 1); false when nothing lies there.
    bool MoveFocus(engine::Vector2 direction);
    /// Presses the focused control (a button clicks, a switch flips).
    void Press();
    /// Closes the topmost popup, or presses the back button (fromPad: B rather than Escape).
    void Back(bool fromPad = false);
    /// The shown scope in front, or none.
    NavigationScope* ActiveScope() const;
    /// The controls the focus may go to now.
    std::vector<engine::Selectable*> Candidates() const;

    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "MenuNavigator"; }
    static void Describe(engine::TypeDescriptor<MenuNavigator>& d);

private:
    void Focus(engine::Selectable* s);
    void HookClickSounds();
    /// Focuses a scope's first control when it comes to the front.
    void FollowScope();
    /// Takes the focus into a window that comes up over a focused control, and back after it.
    void FollowPopup();
    engine::Ref<NavigationScope> lastScope;
    engine::Ref<AbstractPopup> lastPopup;
    engine::Ref<engine::Selectable> focusBeforePopup;
    bool popupUp = false;
    float stickHeld = 0.0f;  // seconds the stick has pointed the same way
    engine::Vector2 stickDirection;
};

}  // namespace game
