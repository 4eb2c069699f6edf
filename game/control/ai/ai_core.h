#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/routine.h"
#include "game/control/control_type.h"

namespace engine {
class GameObject;
}

namespace game {

class ITargetFinder;
class TargetWatchingModule;

/// Base of every computer player: holds the current target and re-chooses it every
/// targetDetectionDelay seconds of game time with its target finder. The group classes (one per
/// unit kind) add routes and value rescaling; the difficulty drivers decide each physics step.
class AICore : public ControlType {
public:
    AICore();
    ~AICore() override;

    /// The target finder; one of the two kinds is chosen at start-up.
    std::unique_ptr<ITargetFinder> targetFinderLogic;
    /// The line-of-fire and facing test towards the target; made at start-up.
    std::unique_ptr<TargetWatchingModule> targetWatchingModule;
    /// The unit being hunted; it counts only while its scene object exists (HasTarget).
    engine::Ref<engine::GameObject> target;
    /// Seconds of game time between two target searches.
    float targetDetectionDelay = 0.0f;
    /// World units within which the driver engages; also the watching module's ray length.
    float attackDistance = 7.0f;
    /// Degrees; the watching module's facing limit.
    float maxAttackAngle = 7.0f;
    /// Take team, definition copy and opponents from the body; bosses clear it.
    bool checkData = true;
    /// World units: a power-up this close is worth a detour while the target is out of reach.
    float powerUpDetour = 8.0f;
    /// The last power-up a detour reached but did not take (a route ends a little short of its
    /// goal); skipped from then on, so the unit never waits beside it for ever.
    engine::Ref<engine::GameObject> passedPowerUp;

    /// Runs one target search and answers the target.
    virtual engine::GameObject* FindTarget();
    /// Rescales the unit's values; nothing here.
    virtual void RandomStatsSetting() {}
    /// Advances along the route; called every frame by the drivers.
    virtual void CheckPath() = 0;

    /// Takes t as the target (and the watching module's); a missing t changes nothing.
    void SetTarget(engine::GameObject* t);
    /// Squared distance from the unit to t.
    float SqrDistanceTo(const engine::GameObject* t) const;
    /// True while the target's scene object exists and its unit is alive.
    bool HasTarget() const;
    /// Where the route should lead: the nearest power-up within powerUpDetour while t is farther
    /// than attackDistance (so computer units take power-ups on their way), else t itself.
    /// A power-up the route reached without the unit touching it is not sought again.
    engine::Vector2 RouteGoal(const engine::GameObject& t);
    /// The periodic target search.
    engine::Routine DetectTarget();

    /// The opposing teams searched for targets: the body's by default.
    virtual const std::vector<int>& SearchedTeams() const;

    static void Describe(engine::TypeDescriptor<AICore>& d);

protected:
    /// The shared tail of every computer player's start-up: the base step, the rescaling, the
    /// search routine and a target finder picked at random.
    void StartUp() override;
};

}  // namespace game
