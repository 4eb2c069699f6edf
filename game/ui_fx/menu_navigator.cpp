/*
 * Lets menus be worked with keys or a gamepad. Update first brings the focus in line with the
 * popup or scope in front, then turns arrows, d-pad, stick and Tab into focus moves, and hands the
 * confirm and back keys to Press and Back. Candidates is the shared rule for what is in reach:
 * moving, pressing and the search for a "Back" button go through it. One focus frame, a child of
 * the focused control, moves along with the focus.
 */
#include "game/ui_fx/menu_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/switch.h"
#include "engine/ui/toggle.h"
#include "game/menus/abstract_popup.h"
#include "game/menus/popup_manager.h"
#include "game/menus/popup_window.h"
#include "game/ui_fx/navigation_scope.h"
#include "game/ui_fx/scr_menu_slide.h"
#include "game/ui_fx/ui_fx_manager.h"

namespace game {

bool MenuNavigator::KeyboardHeld = false;

void MenuNavigator::Describe(engine::TypeDescriptor<MenuNavigator>& d) {
    d.Field("backButton", &MenuNavigator::backButton);
    d.Field("scopedOnly", &MenuNavigator::scopedOnly);
}
REGISTER_COMPONENT(MenuNavigator);

namespace {
// The root counts as being under itself, and a null object is under nothing.
bool IsUnderObject(const engine::GameObject* o, const engine::GameObject* root) {
    for (; o; o = o->GetParent())
        if (o == root) return true;
    return false;
}

// The focus frame: bars this thick, this far outside the control (canvas units).
constexpr float kFrameBar = 6.0f;
constexpr float kFrameGap = 4.0f;

// Walks the window list from its newest end, passing over references that read as none and windows
// that are not active.
AbstractPopup* TopmostPopup() {
    PopupManager* m = PopupManager::Instance;
    if (!m) return nullptr;
    for (auto it = m->activeWindows.rbegin(); it != m->activeWindows.rend(); ++it)
        if (AbstractPopup* p = it->Get(); p && p->IsActiveAndEnabled()) return p;
    return nullptr;
}

engine::Vector2 ControlCentre(engine::Selectable* s) {
    auto* r = s->gameObject()->GetComponent<engine::RectTransform>();
    if (!r) return s->gameObject()->transform.GetPosition();
    engine::Vector2 c[4];
    r->GetWorldCorners(c);
    // Corners 0 and 2 are diagonal opposites, so their mean is the middle whatever the pivot.
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

// The top-left control, one named `skip` (the way back, a window's close) only when there is
// nothing else.
engine::Selectable* FirstOf(std::vector<engine::Selectable*> all, const char* skip) {
    std::vector<engine::Selectable*> ahead;
    for (engine::Selectable* s : all)
        if (s->gameObject()->name != skip) ahead.push_back(s);
    if (!ahead.empty()) all = ahead;
    // The callers check that the list is not empty, so front() exists.
    engine::Selectable* best = all.front();
    for (engine::Selectable* s : all) {
        engine::Vector2 a = ControlCentre(s), b = ControlCentre(best);
        // Higher wins, and heights within 0.001 count as one row, where the smaller x wins: (100,
        // 50) beats (300, 50), but (300, 80) beats both.
        if (a.y > b.y + 1e-3f || (std::fabs(a.y - b.y) <= 1e-3f && a.x < b.x)) best = s;
    }
    return best;
}
}  // namespace

void MenuNavigator::Start() {
    KeyboardHeld = false;  // a new screen starts with nothing reading raw keys
    HookClickSounds();
}

void MenuNavigator::HookClickSounds() {
    engine::Engine* world = engine::Engine::Current();
    if (!world) return;
    // Covers the buttons that exist at this moment. A second call would add the listener again and
    // each click would then call Click twice.
    for (auto& root : world->SceneRoots())
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
            b->onClick.AddListener([] {
                if (UiFxManager::Instance) UiFxManager::Instance->Click();
            });
}

// The reach is narrowed by the first case that applies: the topmost popup, the active scope,
// nothing at all when scopedOnly is set, or the panel the slide is heading for. If none gives an
// object, within stays null and the whole world is searched.
std::vector<engine::Selectable*> MenuNavigator::Candidates() const {
    std::vector<engine::Selectable*> out;
    engine::Engine* world = engine::Engine::Current();
    if (!world) return out;
    const engine::GameObject* within = nullptr;
    if (AbstractPopup* p = TopmostPopup())
        within = p->gameObject();
    else if (NavigationScope* scope = ActiveScope())
        within = scope->gameObject();
    else if (scopedOnly)
        return out;
    else if (scrMenuSlide* slide = scrMenuSlide::Instance)
        within = slide->targetPanel.Get();
    for (engine::Selectable* s : world->FindObjectsOfType<engine::Selectable>()) {
        if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
        // Only the kinds that Press can operate are offered; a kind added here needs a branch
        // there too.
        if (!dynamic_cast<engine::Button*>(s) && !dynamic_cast<engine::Switch*>(s) &&
            !dynamic_cast<engine::Toggle*>(s))
            continue;
        if (within && !IsUnderObject(s->gameObject(), within)) continue;
        out.push_back(s);
    }
    return out;
}

// Answers true when the focus was placed or moved, and false when nothing lies that way; Tab
// relies on that answer to go on to the next row.
bool MenuNavigator::MoveFocus(engine::Vector2 direction) {
    std::vector<engine::Selectable*> all = Candidates();
    if (all.empty()) return false;
    engine::Selectable* current = focused.Get();
    // A focused control that has gone out of reach counts as no focus, so the search starts again
    // from the top-left.
    if (!current || std::find(all.begin(), all.end(), current) == all.end()) {
        // The first press only shows where the focus is.
        Focus(FirstOf(all, "Back"));
        return true;
    }
    const engine::Vector2 from = ControlCentre(current);
    engine::Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::Selectable* s : all) {
        if (s == current) continue;
        engine::Vector2 d = ControlCentre(s) - from;
        float along = d.x * direction.x + d.y * direction.y;
        // Drops what lies behind or exactly level: pressing right skips a control straight above,
        // whose along is 0.
        if (along <= 1e-4f) continue;
        // The sideways distance counts double. Moving right, a control at (100, 0) scores 100 and
        // one at (60, 40) scores 60 + 2 * 40 = 140, so the farther one straight ahead is chosen.
        float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Straight ahead beats nearer but off to the side.
        float score = along + 2.0f * across;
        if (score < bestScore) bestScore = score, best = s;
    }
    if (!best) return false;
    Focus(best);
    return true;
}

void MenuNavigator::Focus(engine::Selectable* s) {
    focused = s;
    engine::Engine* world = engine::Engine::Current();
    if (!world || !s) return;
    engine::GameObject* frame = focusFrame.Get();
    // The frame is built on first use and then reused; if it was destroyed together with its
    // control, the Ref reads none and a new one is built.
    if (!frame) {
        frame = world->CreateObject("FocusFrame", s->gameObject());
        frame->AddComponent<engine::RectTransform>();
        // Four thin bars just outside the control: the frame marks it without covering its
        // label, whatever the control's size.
        struct Bar {
            const char* name;
            engine::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
        };
        // Each bar is anchored along one edge of the frame and reaches kFrameBar inwards from it,
        // so it stretches with the frame while its thickness stays the same.
        const Bar bars[] = {{"Top", {0, 1}, {1, 1}, {0, -kFrameBar}, {0, 0}},
                            {"Bottom", {0, 0}, {1, 0}, {0, 0}, {0, kFrameBar}},
                            {"Left", {0, 0}, {0, 1}, {0, 0}, {kFrameBar, 0}},
                            {"Right", {1, 0}, {1, 1}, {-kFrameBar, 0}, {0, 0}}};
        for (const Bar& b : bars) {
            engine::GameObject* bar = world->CreateObject(b.name, frame);
            auto* r = bar->AddComponent<engine::RectTransform>();
            r->anchorMin = b.anchorMin;
            r->anchorMax = b.anchorMax;
            r->SetOffsetMin(b.offsetMin);
            r->SetOffsetMax(b.offsetMax);
            auto* image = bar->AddComponent<engine::Image>();
            image->SetSprite("Sprites/UI/white");
            image->color = {1.0f, 0.85f, 0.3f, 1.0f};
            // The bars must not catch taps meant for the control.
            image->raycastTarget = false;
        }
        focusFrame = frame;
    } else {
        frame->SetParent(s->gameObject(), false);
    }
    // Last among the siblings, so the frame is drawn over the control's other children.
    frame->SetAsLastSibling();
    if (auto* r = frame->GetComponent<engine::RectTransform>()) {
        r->Stretch();
        // Each edge goes 4 + 6 = 10 units outside the control; the bars fill the outer 6 and leave
        // the gap of 4.
        r->SetOffsetMin({-kFrameGap - kFrameBar, -kFrameGap - kFrameBar});
        r->SetOffsetMax({kFrameGap + kFrameBar, kFrameGap + kFrameBar});
    }
}

// The focus can be older than the present state of the screen, so the control is checked again
// here before it is operated.
void MenuNavigator::Press() {
    engine::Selectable* s = focused.Get();
    if (!s || !s->IsInteractable() || !s->IsActiveAndEnabled()) return;
    // A control on a panel slid away from (or under a window) is out of reach.
    std::vector<engine::Selectable*> all = Candidates();
    if (std::find(all.begin(), all.end(), s) == all.end()) return;
    if (auto* b = dynamic_cast<engine::Button*>(s))
        b->Click();
    else if (auto* sw = dynamic_cast<engine::Switch*>(s))
        sw->SetIsOn(!sw->isOn);
    else if (auto* t = dynamic_cast<engine::Toggle*>(s))
        t->SetIsOn(t->group ? true : !t->isOn);  // a choice in a set is picked, never cleared
}

NavigationScope* MenuNavigator::ActiveScope() const {
    NavigationScope* front = nullptr;
    // The highest order wins, and because of >= the later of two equals does: with orders 1, 3, 3
    // it is the second 3.
    for (NavigationScope* s : NavigationScope::All())
        if (s->IsActiveAndEnabled() && (!front || s->order >= front->order)) front = s;
    return front;
}

// Acts only when the scope in front changes, so the player can move the focus freely in between.
// While a popup is up, no scope counts as being in front.
void MenuNavigator::FollowScope() {
    NavigationScope* scope = TopmostPopup() ? nullptr : ActiveScope();
    if (scope == lastScope.Get()) return;
    lastScope = scope;
    if (!scope) return;
    // A panel that comes up shows where the keys are at once, on its main control.
    if (engine::Button* first = scope->FirstControl())
        Focus(first);
    else
        focused = nullptr;
}

void MenuNavigator::FollowPopup() {
    AbstractPopup* top = TopmostPopup();
    // A closed window's reference reads as none, so "none" is remembered on its own.
    if (top == lastPopup.Get() && (top != nullptr) == popupUp) return;
    lastPopup = top;
    popupUp = top != nullptr;
    engine::Selectable* current = focused.Get();
    if (!top) {
        // The window went: the keys are back where they were before it came.
        if (!current || !current->IsActiveAndEnabled())
            if (engine::Selectable* before = focusBeforePopup.Get(); before && before->IsActiveAndEnabled())
                Focus(before);
        // Cleared so that the next window records its own starting point.
        focusBeforePopup = nullptr;
        return;
    }
    // Only for a player on the keys (something focused, or focused before the window that just
    // gave way to this one): a window opened by a tap shows no frame.
    if (!current && !focusBeforePopup) return;
    // A focus already inside the window, such as one the player has moved there, is left alone.
    if (current && IsUnderObject(current->gameObject(), top->gameObject())) return;
    // Only the first control is kept when windows follow one another: from control A through
    // window 1 to window 2 it stays A, since the focus is by then on a control of window 1.
    if (!focusBeforePopup) focusBeforePopup = current;
    std::vector<engine::Selectable*> all = Candidates();
    if (all.empty())
        focused = nullptr;
    else
        Focus(FirstOf(all, "Close"));
}

// The first layer that applies takes the request: popup, then scope, then the screen's backButton,
// and last a reachable button named "Back".
void MenuNavigator::Back(bool fromPad) {
    if (AbstractPopup* p = TopmostPopup()) {
        if (auto* w = dynamic_cast<PopupWindow*>(p)) {
            // Backing out of a window is declining it.
            w->OnButtonDeclineClick();
        }
        p->Close();
        return;
    }
    if (NavigationScope* scope = ActiveScope()) {
        // The pad falls back on the ordinary back button when the scope has none of its own for
        // it.
        engine::Button* b =
            fromPad && scope->padBackButton.Get() ? scope->padBackButton.Get() : scope->backButton.Get();
        if (b && b->IsActiveAndEnabled() && b->IsInteractable()) b->Click();
        // Returns even when nothing was clicked, so a scope keeps the request from the screen
        // behind it.
        return;
    }
    if (scopedOnly) return;
    if (engine::Button* b = backButton.Get(); b && b->IsActiveAndEnabled()) {
        b->Click();
        return;
    }
    // Screens with panels carry a back button on each: the one in sight.
    for (engine::Selectable* s : Candidates())
        if (s->gameObject()->name == "Back")
            if (auto* b = dynamic_cast<engine::Button*>(s)) {
                b->Click();
                return;
            }
}

void MenuNavigator::Update() {
    using engine::GamepadButton;
    using engine::Input;
    using engine::KeyCode;
    // Both run before the KeyboardHeld test, so the focus keeps up with scopes and windows even
    // while input is held.
    FollowScope();
    FollowPopup();
    // Holds back the gamepad as well as the keys.
    if (KeyboardHeld) return;
    engine::Vector2 dir{0, 0};
    // The else chain yields one direction a frame, so a diagonal press is not passed on.
    if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetGamepadButtonDown(0, GamepadButton::DPadUp))
        dir = {0, 1};
    else if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetGamepadButtonDown(0, GamepadButton::DPadDown))
        dir = {0, -1};
    else if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetGamepadButtonDown(0, GamepadButton::DPadLeft))
        dir = {-1, 0};
    else if (Input::GetKeyDown(KeyCode::RightArrow) ||
             Input::GetGamepadButtonDown(0, GamepadButton::DPadRight))
        dir = {1, 0};

    // The stick steps once when pushed, then repeats while held.
    const float sx = Input::GetGamepadAxis(0, engine::GamepadAxis::LeftX);
    // Negated so that up is positive, as in the {0, 1} used for the up key.
    const float sy = -Input::GetGamepadAxis(0, engine::GamepadAxis::LeftY);
    engine::Vector2 stick{0, 0};
    // Beyond 0.6 the stronger axis alone counts: sx 0.7 with sy -0.9 gives {0, -1}. A tie goes to
    // the vertical.
    if (std::fabs(sx) > 0.6f || std::fabs(sy) > 0.6f)
        stick = std::fabs(sx) > std::fabs(sy) ? engine::Vector2{sx > 0 ? 1.0f : -1.0f, 0}
                                              : engine::Vector2{0, sy > 0 ? 1.0f : -1.0f};
    // A new direction steps at once, even without passing through the centre; letting go only
    // resets the timer.
    if (stick.x != stickDirection.x || stick.y != stickDirection.y) {
        stickDirection = stick;
        stickHeld = 0.0f;
        if (stick.x != 0 || stick.y != 0) dir = stick;
    } else if (stick.x != 0 || stick.y != 0) {
        // Unscaled time keeps the repeat going when the game's time scale is 0.
        stickHeld += engine::Time::unscaledDeltaTime;
        if (stickHeld > 0.35f) {
            // Going back to 0.2 rather than 0 makes the first repeat wait 0.35 s and the later
            // ones about 0.15 s each.
            stickHeld = 0.2f;
            dir = stick;
        }
    }
    if (dir.x != 0 || dir.y != 0) MoveFocus(dir);
    // Tab walks through every control: along the row, then down, then round to the top.
    if (Input::GetKeyDown(KeyCode::Tab) && !MoveFocus({1, 0}) && !MoveFocus({0, -1})) {
        // Without a focus, MoveFocus takes its first-press path to the top-left control, where the
        // direction passed does not matter.
        focused = nullptr;
        MoveFocus({1, 0});
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
        Input::GetGamepadButtonDown(0, GamepadButton::A))
        Press();
    // The keyboard is asked first and the pad only otherwise, so Back runs at most once a frame.
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Backspace))
        Back(false);
    else if (Input::GetGamepadButtonDown(0, GamepadButton::B))
        Back(true);
}

}  // namespace game
