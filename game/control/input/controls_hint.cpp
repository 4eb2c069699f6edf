/*
 * Decides at the start of a battle whether to show the seats' controls, then takes them down on a
 * timer, a player's move or a pause. Start() fills the texts from ControlsText and sets showing,
 * the flag that lets Update() count. Outside the sandbox, the help record limits the hint to one
 * showing per unit kind.
 */
#include "game/control/input/controls_hint.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/game_info.h"
#include "game/battle/help_record.h"
#include "game/control/input/controls_text.h"

namespace game {

void ControlsHint::Describe(engine::TypeDescriptor<ControlsHint>& d) {
    d.Field("panel", &ControlsHint::panel);
    d.Field("box1", &ControlsHint::box1);
    d.Field("seat1", &ControlsHint::seat1);
    d.Field("box2", &ControlsHint::box2);
    d.Field("seat2", &ControlsHint::seat2);
    d.Field("sandboxLine", &ControlsHint::sandboxLine);
    d.Field("showSeconds", &ControlsHint::showSeconds);
    d.Field("graceSeconds", &ControlsHint::graceSeconds);
}
REGISTER_COMPONENT(ControlsHint);

namespace {
void Show(engine::GameObject* o, bool shown) {
    if (o && o->IsActiveSelf() != shown) o->SetActive(shown);
}

// Sticks are read by deflection, not by change, so one already held past half way counts as soon
// as the grace time ends. Touches count only in the step they begin.
bool AnyMove() {
    using engine::Input;
    if (Input::anyKeyDown() || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1)) return true;
    for (const engine::Touch& t : Input::touches())
        if (t.phase == engine::TouchPhase::Began) return true;
    for (int pad = 0; pad < 2; ++pad)
        for (engine::GamepadAxis axis : {engine::GamepadAxis::LeftX, engine::GamepadAxis::LeftY,
                                         engine::GamepadAxis::RightX, engine::GamepadAxis::RightY})
            if (std::fabs(Input::GetGamepadAxis(pad, axis)) > 0.5f) return true;
    return false;
}
}  // namespace

void ControlsHint::Start() {
    const bool sandbox = GameInfo::gameMode == GameMode::Tutorial;
    Show(sandboxLine.Get(), sandbox);
    Show(panel.Get(), false);
    const bool two = GameInfo::playerMode == PlayerMode::Dual;
    const std::string first = ControlsText::ForSeat(0, GameInfo::gameType, two);
    // Left empty with one player, which keeps the second box hidden below.
    const std::string second = two ? ControlsText::ForSeat(1, GameInfo::gameType, two) : std::string();
    // Computer players in the seats (simulations, pictures) need no help.
    if (first.empty() && second.empty()) return;
    // This comes after the test for empty texts, so a battle with only computer seats does not use
    // up the kind's one showing. The record is saved at once, so the hint counts as shown even if
    // the game closes while it is up.
    if (!sandbox) {
        HelpRecord record = HelpRecord::Load();
        if (record.WasShown(GameInfo::gameType)) return;
        record.MarkShown(GameInfo::gameType);
        record.Save();
    }
    if (engine::Text* t = seat1.Get()) t->text = first;
    if (engine::Text* t = seat2.Get()) t->text = second;
    Show(box1.Get(), !first.empty());
    Show(box2.Get(), !second.empty());
    // One player has the whole screen: the box goes to its middle.
    if (!two)
        if (engine::GameObject* b = box1.Get())
            if (auto* r = b->GetComponent<engine::RectTransform>()) r->anchoredPosition.x = 0.0f;
    Show(panel.Get(), true);
    showing = true;
    shownFor = 0.0f;
}

void ControlsHint::Hide() {
    showing = false;
    Show(panel.Get(), false);
}

void ControlsHint::Update() {
    if (!showing) return;
    // Paused, the pause menu's own controls panel takes over.
    if (engine::Time::timeScale == 0.0f) {
        // Only Start() sets showing, so the hint does not come back when play resumes.
        Hide();
        return;
    }
    // Unscaled time keeps the limits in real seconds. With the defaults, a move at 0.5 s is
    // ignored, one at 0.7 s hides the hint, and without any move it goes at 8 s.
    shownFor += engine::Time::unscaledDeltaTime;
    if (shownFor >= showSeconds || (shownFor >= graceSeconds && AnyMove())) Hide();
}

}  // namespace game
