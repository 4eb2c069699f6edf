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
class Ship;
class ShipBody;

/// The computer ships' common machinery: target search with a route towards the target, waypoint
/// following, the watching module, the random rescaling of the ship's values, and the broadside
/// decision the difficulty drivers share (they differ in reach, aiming and fire test).
class ShipAIGroup : public AICore {
public:
    ShipAIGroup();
    ~ShipAIGroup() override;

    /// The driven body, set by the factory.
    engine::Ref<ShipBody> Body;
    /// The body's own copy of the definition, taken at start-up; the body owns it.
    Ship* Data = nullptr;
    engine::Ref<engine::Seeker> seeker;
    engine::Ref<engine::AIDestinationSetter> destinationSetter;
    /// A waypoint counts as reached closer than this (world units).
    float nextWaypointDistance = 1.0f;
    /// The waypoints of the last route received without error.
    std::vector<engine::Vector2> path;
    int currentWaypoint = 0;

    UnitBody* GetUnitBody() const override;
    void SetUnitBody(UnitBody* body) override;

    /// The target becomes the search's result even when it found none (the ship then idles until
    /// the next search); a route is asked towards a found one.
    engine::GameObject* FindTarget() override;
    /// Red ships lose health and damage; every ship's turn rate, speed, reload time and search
    /// delay are drawn afresh below their values.
    void RandomStatsSetting() override;
    /// Passes at most one waypoint per call.
    void CheckPath() override;

    std::shared_ptr<engine::Path> GeneratePath(engine::Vector2 pos);
    void OnPathGenerated(const engine::Path& p);
    /// Towards the waypoint being approached; (1, 1) without a route or past its end.
    engine::Vector2 GetPathDotDir() const;
    /// The body's cannons turn one step towards t.
    void RotateCannonTowards(const engine::GameObject* t);
    int WaypointsLeft() const;

    static void Describe(engine::TypeDescriptor<ShipAIGroup>& d);

protected:
    /// How a difficulty driver fights once the shared scheme is applied.
    struct Style {
        /// Turn the cannons every step, not only in range.
        bool aimAlways = false;
        /// Fire only with the bow within the facing limit (SeeEnemyInRange), not on a clear ray.
        bool needFacing = false;
        /// Fire when the test passes (the easy ship's decision of the second).
        bool mayFire = true;
        /// Squared distance under which a loaded ship stops to face rather than sail on.
        float faceCloserSqr = 4.0f;
    };

    void StartUp() override;
    virtual std::vector<int> WatchedTeams() const;
    /// One physics step of the shared scheme.
    void Engage(const Style& style);
    /// Bow towards the next waypoint, then full force forward.
    void SailRoute(AbstractRotator* rotator, AbstractMoveModule* mover);
    void SailRoute();
    /// Turns the gun side (the right side with side gunfire, else the bow) to the target, no drive.
    void BringGunsToBear();
};

}  // namespace game
