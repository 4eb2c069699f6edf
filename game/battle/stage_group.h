#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

/// One stage of the strip towards the next boss level.
class StageIcon : public engine::Component {
public:
    /// Shown when the stage is reached.
    engine::Ref<engine::GameObject> iconOn;

    void SetState(bool state);
    const char* TypeName() const override { return "StageIcon"; }
    static void Describe(engine::TypeDescriptor<StageIcon>& d);
};

/// The strip of stages from one boss level to the next: the stages reached light up and the
/// slider runs from the first stage to the last (the boss level).
class StageGroup : public engine::Component {
public:
    std::vector<engine::Ref<StageIcon>> stageIcons;
    engine::Ref<engine::Slider> slider;

    void SetLevel(int currentLevel);

    const char* TypeName() const override { return "StageGroup"; }
    static void Describe(engine::TypeDescriptor<StageGroup>& d);
};

}  // namespace game
