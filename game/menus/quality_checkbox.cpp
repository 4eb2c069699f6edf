/*
 * Forwards a toggle's change event to the settings panel, handing over this component itself as
 * the choice. The viewer link is not a described field, so a click does nothing until the panel
 * has set it.
 */
#include "game/menus/quality_checkbox.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/toggle.h"
#include "game/menus/settings_data_viewer.h"

namespace game {

void QualityCheckbox::Describe(engine::TypeDescriptor<QualityCheckbox>& d) {
    d.Field("LevelName", &QualityCheckbox::LevelName);
    d.Field("toggle", &QualityCheckbox::toggle);
}
REGISTER_COMPONENT(QualityCheckbox);

void QualityCheckbox::Awake() {
    if (!toggle) toggle = gameObject()->GetComponent<engine::Toggle>();
    if (engine::Toggle* t = toggle.Get()) {
        engine::Ref<QualityCheckbox> self(this);
        t->onValueChanged.AddListener([self](bool) {
            if (QualityCheckbox* c = self.Get()) c->Click();
        });
    }
}

void QualityCheckbox::Click() {
    // The listener drops the event's value and the state is read here, so switching the toggle off
    // ends without a call.
    engine::Toggle* t = toggle.Get();
    if (t && t->isOn)
        if (SettingsDataViewer* v = viewer.Get()) v->SetQualityLevel(*this);
}

}  // namespace game
