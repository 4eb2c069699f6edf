/*
 * Keeps the players-in-one-team flag in step with a switch and the two buttons beside it. Start
 * hooks everything up: a button press only sets the switch, and the switch's value listener calls
 * SwitchOn or SwitchOff, which write the flag and log it.
 */
#include "game/battle/team_switch.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/switch.h"
#include "game/battle/game_info.h"

namespace game {

void TeamSwitch::Describe(engine::TypeDescriptor<TeamSwitch>& d) {
    d.Field("alliesButton", &TeamSwitch::alliesButton);
    d.Field("opponentsButton", &TeamSwitch::opponentsButton);
}
REGISTER_COMPONENT(TeamSwitch);

void TeamSwitch::Start() {
    control = gameObject()->GetComponent<engine::Switch>();
    GameInfo::SetPlayersInOneTeam(true);
    if (engine::Switch* s = control.Get()) {
        // The flag is already true from the line above, so the switch is put in its matching off
        // position without running listeners.
        s->SetIsOnWithoutNotify(false);
        engine::Ref<TeamSwitch> self(this);
        // The listeners hold a Ref and test it on each call, so one that outlives this component
        // does nothing.
        s->onValueChanged.AddListener([self](bool on) {
            if (TeamSwitch* t = self.Get()) on ? t->SwitchOn() : t->SwitchOff();
        });
        auto choose = [self](engine::Button* b, bool on) {
            if (b)
                b->onClick.AddListener([self, on] {
                    TeamSwitch* t = self.Get();
                    if (engine::Switch* sw = t ? t->control.Get() : nullptr) sw->SetIsOn(on);
                });
        };
        choose(alliesButton.Get(), false);
        choose(opponentsButton.Get(), true);
    }
}

void TeamSwitch::SwitchOn() {
    // The flag has the opposite sense to the switch: on stores false.
    GameInfo::PlayersInOneTeam = false;
    OnClick();
}

void TeamSwitch::SwitchOff() {
    GameInfo::PlayersInOneTeam = true;
    OnClick();
}

void TeamSwitch::OnClick() {
    engine::Debug::Log(std::string("PlayersInOneTeam: ") + (GameInfo::PlayersInOneTeam ? "True" : "False"));
}

}  // namespace game
