#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/control/ai/ai_core.h"

namespace engine {
class AIDestinationSetter;
class GameObject;
class Seeker;
struct Path;
}  // namespace engine

namespace game {

class AbstractMoveModule;
class AbstractRotator;
class Tank;
class TankBody;

/// The computer tanks' common machinery: target search with a route request towards the target,
/// waypoint following, the watching module and the random rescaling of the tank's values.
class TankAIGroup : public AICore {
public:
    TankAIGroup();
    ~TankAIGroup() override;

    /// The driven body, set by the factory.
    engine::Ref<TankBody> Body;
    /// The body's own copy of the definition, taken at start-up; the body owns it and both live
    /// and die with the unit.
    Tank* Data = nullptr;
    /// The path-finder's route requester on the unit; looked up (or added) at start-up.
    engine::Ref<engine::Seeker> seeker;
    /// The path-finder's destination holder on the unit, when it has one; given the target.
    engine::Ref<engine::AIDestinationSetter> destinationSetter;
    /// A waypoint counts as reached closer than this (world units).
    float nextWaypointDistance = 1.0f;
    /// The waypoints of the last route received without error; none before the first.
    std::vector<engine::Vector2> path;  // refilled in place, so a new route does not allocate
    /// Index of the waypoint being approached.
    int currentWaypoint = 0;

    UnitBody* GetUnitBody() const override;
    void SetUnitBody(UnitBody* body) override;

    engine::GameObject* FindTarget() override;
    /// Health and damage (red team only), turn rate, speed, reload time and search delay, each
    /// drawn afresh from a range below the current value.
    void RandomStatsSetting() override;
    /// Passes at most one waypoint per call, when it is closer than nextWaypointDistance.
    void CheckPath() override;
    /// A steering variant that turns towards the next waypoint; no driver calls it.
    virtual void RotateTowardsPath();

    /// Asks the route requester for a route from the unit to pos; none without a requester.
    std::shared_ptr<engine::Path> GeneratePath(engine::Vector2 pos);
    /// Route callback: a route without error replaces the current one and starts at its first
    /// waypoint; an erroneous one is ignored.
    void OnPathGenerated(const engine::Path& p);
    /// Towards the waypoint being approached, not normalised; (1, 1) without a route or past
    /// its end.
    engine::Vector2 GetPathDotDir() const;
    /// The body's turret turns one step towards t.
    void RotateCannonTowards(const engine::GameObject* t);

    /// The waypoints still ahead (for tests and debug drawing); 0 without a route.
    int WaypointsLeft() const;

    static void Describe(engine::TypeDescriptor<TankAIGroup>& d);

protected:
    /// Looks up the path-finder parts, takes team and definition copy from the body, switches
    /// off start-point hits of physics queries, builds the watching module, then the AICore step.
    void StartUp() override;
    /// The opposing teams the watching module recognises.
    virtual std::vector<int> WatchedTeams() const;
    /// Steers along the route and drives at full speed.
    void FollowRoute(AbstractRotator* rotator, AbstractMoveModule* mover);
    /// Follows the route with the body's own modules.
    void FollowRoute();
    /// Turns the hull towards the target with an aim error, without driving.
    void FaceTarget(float calcError);
};

}  // namespace game
