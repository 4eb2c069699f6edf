#pragma once

#include "engine/scene/routine.h"
#include "game/control/ai/ai_state.h"
#include "game/control/ai/soldier_ai_group.h"

namespace game {

/// The computer soldier of every difficulty: it turns towards its target, walks the route to it,
/// and stands and fires whenever the target is within 7 with a clear line. It decides once a
/// frame.
class SoldierEasyAI : public SoldierAIGroup {
public:
    /// The behaviour state; Chase from start-up on.
    AIState aIState = AIState::Stay;
    /// Whether the soldier may fire; nothing changes it.
    bool desidedToShoot = true;

    /// Half-width of the square around the soldier in which a wandering soldier picks its point.
    static constexpr float WanderReach = 2.0f;

    /// Each frame: along the route when there is a target, then the state's behaviour.
    void Update() override;
    /// Wander in Wander, Chase in Chase, nothing in the other states.
    void StateSwitch();
    /// Turns towards the target; fires with a clear line in range, otherwise walks the route.
    void Chase();
    /// Walks the current route while there is a target.
    void Wander();
    /// Walks towards the current waypoint at the speed times its distance.
    void FollowPath();
    /// Once a second: close to the target, Wander or Chase with equal chance (else Chase), and a
    /// wandering soldier asks for a route to a point near itself. Nothing starts it in a battle:
    /// the soldier always chases.
    engine::Routine StateChanging();

    const char* TypeName() const override { return "SoldierEasyAI"; }
    static void Describe(engine::TypeDescriptor<SoldierEasyAI>& d);

protected:
    void StartUp() override;
};

}  // namespace game
