/*
 * Shows progress through a repeating run of stages. SetLevel wraps the level to a position in the
 * strip, switches each icon through StageIcon::SetState and moves the slider to match. Unset
 * references are skipped.
 */
#include "game/battle/stage_group.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"

namespace game {

void StageIcon::Describe(engine::TypeDescriptor<StageIcon>& d) { d.Field("iconOn", &StageIcon::iconOn); }
REGISTER_COMPONENT(StageIcon);

void StageIcon::SetState(bool state) {
    if (engine::GameObject* o = iconOn.Get()) o->SetActive(state);
}

void StageGroup::Describe(engine::TypeDescriptor<StageGroup>& d) {
    d.Field("stageIcons", &StageGroup::stageIcons);
    d.Field("slider", &StageGroup::slider);
}
REGISTER_COMPONENT(StageGroup);

void StageGroup::SetLevel(int level) {
    const int n = int(stageIcons.size());
    // With 5 icons, level 7 becomes 2: two icons light and the slider stands at 1 / 4 = 0.25. An
    // empty strip skips the modulo, which would divide by zero.
    int a = n == 0 ? level : level % n;
    engine::Debug::Log(engine::Debug::Format(a));
    // A multiple of n is the last stage, not an empty strip: level 10 of 5 lights all five.
    if (a == 0) {
        a = n;
        engine::Debug::Log(engine::Debug::Format(a));
    }
    for (int i = 0; i < n; ++i)
        if (StageIcon* icon = stageIcons[size_t(i)].Get()) icon->SetState(i < a);
    // One icon leaves no stretch between stages: the strip stands full.
    if (engine::Slider* s = slider.Get()) s->SetValue(n > 1 ? float(a - 1) / float(n - 1) : 1.0f);
}

}  // namespace game
