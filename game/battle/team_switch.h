#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Switch;
}  // namespace engine

namespace game {

/// The two-player screen's allies-or-opponents switch: on makes the players opponents. Every
/// visit to the screen starts with the players as allies.
class TeamSwitch : public engine::Component {
public:
    engine::Ref<engine::Switch> control;
    /// The captions beside the switch, pressable too: a tap on a side's name chooses it.
    engine::Ref<engine::Button> alliesButton;
    engine::Ref<engine::Button> opponentsButton;

    void SwitchOn();
    void SwitchOff();
    /// Logs the sides now chosen.
    void OnClick();

    void Start() override;
    const char* TypeName() const override { return "TeamSwitch"; }
    static void Describe(engine::TypeDescriptor<TeamSwitch>& d);
};

}  // namespace game
