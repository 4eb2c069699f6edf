#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

/// On the main menu: shows the daily prize panel when a prize is due as the menu opens.
class DailyPrizeInit : public engine::Component {
public:
    void Start() override;
    const char* TypeName() const override { return "DailyPrizeInit"; }
    static void Describe(engine::TypeDescriptor<DailyPrizeInit>& d);
};

/// The main menu's daily prize button: opens the panel (with the time to the next prize when
/// none is due) and carries a marker while a prize can be collected.
class DailyPrizeButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> Notification;

    void Refresh();
    void Click();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "DailyPrizeButton"; }
    static void Describe(engine::TypeDescriptor<DailyPrizeButton>& d);

private:
    int token = 0;
};

}  // namespace game
