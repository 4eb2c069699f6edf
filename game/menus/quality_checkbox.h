#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Toggle;
}

namespace game {

class SettingsDataViewer;

/// One graphics quality choice of the settings panel: turning its toggle on picks its level.
class QualityCheckbox : public engine::Component {
public:
    /// The engine quality level's name (authored; "Low", "Medium", "High").
    std::string LevelName;
    /// The toggle on the same object.
    engine::Ref<engine::Toggle> toggle;
    /// The panel, set by the panel when it is created.
    engine::Ref<SettingsDataViewer> viewer;

    /// The toggle changed: when it is now on, the panel applies and saves this level.
    void Click();

    void Awake() override;
    const char* TypeName() const override { return "QualityCheckbox"; }
    static void Describe(engine::TypeDescriptor<QualityCheckbox>& d);
};

}  // namespace game
