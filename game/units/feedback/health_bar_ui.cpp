#include "game/units/feedback/health_bar_ui.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"

namespace game {

void HealthBarUI::Describe(engine::TypeDescriptor<HealthBarUI>& d) {
    d.Field("slider", &HealthBarUI::slider);
    d.Field("maxHP", &HealthBarUI::maxHP);
}
REGISTER_COMPONENT(HealthBarUI);

engine::Slider* HealthBarUI::Bar() {
    if (!slider) slider = gameObject()->GetComponent<engine::Slider>();
    return slider.Get();
}

void HealthBarUI::Start() {
    if (engine::Slider* s = Bar()) s->SetValue(s->maxValue);
}

void HealthBarUI::HealthbarSet(float curVal) {
    engine::Slider* s = Bar();
    if (!s) return;
    float full = maxHP * s->maxValue;
    // A bar never told its full health stays as it is rather than showing a division by zero.
    if (full == 0.0f) return;
    s->SetValue(curVal / full);
}

}  // namespace game
