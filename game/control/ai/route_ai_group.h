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

class Unit;

/// What every computer unit kind shares: route requests towards the target, waypoint following,
/// the watching module and the random rescaling of the unit's values. The tank, ship and soldier
/// groups build on it and keep only their own steering and fighting.
class RouteAIGroup : public AICore {
public:
    RouteAIGroup();
    ~RouteAIGroup() override;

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
    /// The waypoints still ahead (for tests and debug drawing); 0 without a route.
    int WaypointsLeft() const;

    static void Describe(engine::TypeDescriptor<RouteAIGroup>& d);

    /// How far below the value read a kind's computer units are drawn, as shares of the value.
    struct StatRanges {
        float healthLow, healthHigh;
        float damageLow, damageHigh;
        float turnLow, speedLow, reloadLow;
        float delayLow, delayHigh;
    };

protected:
    /// Looks up the path-finder parts, takes team and definition copy from the body (TakeData),
    /// switches off start-point hits of physics queries, builds the watching module, then the
    /// AICore step.
    void StartUp() override;
    /// Takes the definition copy and the team from the body; each kind's group fills it in.
    virtual void TakeData() {}
    /// The opposing teams the watching module recognises.
    virtual std::vector<int> WatchedTeams() const;
    /// Health and damage (red team only, less per card level), turn rate, speed, reload time of
    /// data and the search delay, each drawn afresh within ranges.
    void RescaleStats(Unit* data, const StatRanges& ranges);
};

}  // namespace game
