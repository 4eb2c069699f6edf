/*
 * Lets a player set the size of both sides of a custom battle and turns the result into forces for
 * the next game. A button click changes its counter by one unit, and the counter redraws its
 * label. Nothing reaches the next battle until ApplyChanges reads both counters and stores new
 * forces in GameInfo, so later clicks need another call.
 */
#include "game/battle/team_members_counter.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/battle_forces.h"
#include "game/battle/game_info.h"
#include "game/runtime/ranger.h"

namespace game {

void TeamMembersCounter::Describe(engine::TypeDescriptor<TeamMembersCounter>& d) {
    d.Field("labelCount", &TeamMembersCounter::labelCount);
}
REGISTER_COMPONENT(TeamMembersCounter);

void TeamMembersCounter::Add() {
    // At the bound the click is dropped without a redraw, which keeps count within min and max.
    if (count >= max) return;
    ++count;
    Render();
}

void TeamMembersCounter::Reduce() {
    if (count <= min) return;
    --count;
    Render();
}

void TeamMembersCounter::Render() {
    if (engine::Text* t = labelCount.Get()) t->text = engine::Debug::Format(count);
}

std::vector<Wave> TeamMembersCounter::GetBattleWaves() const {
    static const std::vector<UnitControlType> drivers{UnitControlType::Easy, UnitControlType::Medium,
                                                      UnitControlType::Hard};
    Wave wave;
    // Drivers are drawn afresh on each call, so two calls with the same count can give different
    // waves.
    for (int i = 0; i < count; ++i) wave.UnitHardness.push_back(Varnok::Ranger::Choose(drivers));
    return {wave};
}

void TeamMembersButton::Describe(engine::TypeDescriptor<TeamMembersButton>& d) {
    d.Field("counter", &TeamMembersButton::counter);
    d.Field("step", &TeamMembersButton::step);
}
REGISTER_COMPONENT(TeamMembersButton);

void TeamMembersButton::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The listener holds a Ref instead of a bare this, and looks up button and counter at
        // click time; if either is gone, the click does nothing.
        engine::Ref<TeamMembersButton> self(this);
        button->onClick.AddListener([self] {
            TeamMembersButton* b = self.Get();
            TeamMembersCounter* c = b ? b->counter.Get() : nullptr;
            if (!c) return;
            // Only the sign of step matters: -5 still removes one unit, and 0 adds one.
            if (b->step < 0)
                c->Reduce();
            else
                c->Add();
        });
    }
}

void TeamMembersManager::Describe(engine::TypeDescriptor<TeamMembersManager>& d) {
    d.Field("blueTeam", &TeamMembersManager::blueTeam);
    d.Field("redTeam", &TeamMembersManager::redTeam);
}
REGISTER_COMPONENT(TeamMembersManager);

void TeamMembersManager::ApplyChanges() {
    // A side without a counter gets an empty list of waves.
    std::vector<Wave> blue = blueTeam ? blueTeam->GetBattleWaves() : std::vector<Wave>{};
    std::vector<Wave> red = redTeam ? redTeam->GetBattleWaves() : std::vector<Wave>{};
    GameInfo::NextGameForces = std::make_shared<BattleForces>(std::move(blue), std::move(red));
}

}  // namespace game
