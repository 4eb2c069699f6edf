#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/control/ai/ai_core.h"

namespace engine {
class AIDestinationSetter;
class Seeker;
struct Path;
}  // namespace engine

namespace game {

/// The computer soldiers' route machinery, without a body of its own: route requests towards the
/// target, waypoint following and the watching module. SoldierAIGroup binds it to a soldier.
class WarAIGroup : public AICore {
public:
    WarAIGroup();
    ~WarAIGroup() override;

    /// The path-finder's route requester on the unit; looked up (or added) at start-up.
    engine::Ref<engine::Seeker> seeker;
    /// The path-finder's destination holder on the unit, when it has one; given the target.
    engine::Ref<engine::AIDestinationSetter> destinationSetter;
    /// A waypoint counts as reached closer than this (world units).
    float nextWaypointDistance = 1.0f;
    /// The waypoints of the last route received without error; none before the first.
    std::vector<engine::Vector2> path;
    /// Index of the waypoint being approached.
    int currentWaypoint = 0;

    /// The unit's turn rate.
    virtual float RotationSpeed() const = 0;
    /// A steering variant that turns towards the next waypoint; no driver calls it.
    virtual void RotateTowardsPath();

    /// Searches a target; a search that finds nothing keeps the old one. A target found is given
    /// to the destination holder and a route towards it is asked for.
    engine::GameObject* FindTarget() override;
    /// Passes at most one waypoint per call, when it is closer than nextWaypointDistance.
    void CheckPath() override;
    /// Asks the route requester for a route from the unit to pos; none without a requester.
    std::shared_ptr<engine::Path> GeneratePath(engine::Vector2 pos);
    /// Route callback: a route without error replaces the current one and starts at its first
    /// waypoint; an erroneous one is ignored.
    void OnPathGenerated(const engine::Path& p);
    /// Towards the waypoint being approached, not normalised; (1, 1) without a route or past
    /// its end.
    engine::Vector2 GetPathDotDir() const;
    /// The waypoints still ahead; 0 without a route.
    int WaypointsLeft() const;

    static void Describe(engine::TypeDescriptor<WarAIGroup>& d);

protected:
    /// Looks up the path-finder parts, takes team and definition copy from the body (TakeData),
    /// switches off start-point hits of physics queries, builds the watching module, then the
    /// AICore step.
    void StartUp() override;
    /// Takes the definition copy and the team from the body; the soldier group fills it in.
    virtual void TakeData() {}
    /// The opposing teams the watching module recognises.
    std::vector<int> WatchedTeams() const;
};

}  // namespace game
