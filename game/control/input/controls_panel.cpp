/*
 * Wires the open and close buttons of the controls panel and fills its text when it opens. Awake()
 * adds the listeners and hides the panel, and Open() asks ControlsText for the seats' lines anew
 * each time, so changed keys or schemes appear at the next opening.
 */
#include "game/control/input/controls_panel.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/game_info.h"
#include "game/control/input/controls_text.h"

namespace game {

void ControlsPanel::Describe(engine::TypeDescriptor<ControlsPanel>& d) {
    d.Field("openButton", &ControlsPanel::openButton);
    d.Field("panel", &ControlsPanel::panel);
    d.Field("body", &ControlsPanel::body);
    d.Field("closeButton", &ControlsPanel::closeButton);
}
REGISTER_COMPONENT(ControlsPanel);

void ControlsPanel::Awake() {
    engine::Ref<ControlsPanel> self(this);
    if (engine::Button* b = openButton.Get())
        b->onClick.AddListener([self] {
            if (ControlsPanel* p = self.Get()) p->Open();
        });
    if (engine::Button* b = closeButton.Get())
        b->onClick.AddListener([self] {
            if (ControlsPanel* p = self.Get()) p->Close();
        });
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

void ControlsPanel::Open() {
    const bool two = GameInfo::playerMode == PlayerMode::Dual;
    std::string text = ControlsText::ForSeat(0, GameInfo::gameType, two);
    if (two) {
        std::string second = ControlsText::ForSeat(1, GameInfo::gameType, two);
        // The blank line goes in only between two texts. If seat 0 is a computer player its text
        // is empty, and seat 1's then starts at the top.
        if (!second.empty()) text += (text.empty() ? "" : "\n\n") + second;
    }
    if (engine::Text* t = body.Get()) t->text = text;
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
}

void ControlsPanel::Close() {
    // Close() also runs from OnDisable(), when the panel may be hidden already or gone, hence both
    // tests.
    if (engine::GameObject* p = panel.Get(); p && p->IsActiveSelf()) p->SetActive(false);
}

}  // namespace game
