#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/grid_path_search.h"
#include "engine/pathfinding/path.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {

/// The scene's path-finder: owns the grid graph and a queue of route requests, and answers them
/// in its Update, never inside the request and never in the frame the request was made, so every
/// caller sees its callback in a later frame. One per scene: `active` is the first live one.
class Pathfinder : public Component {
public:
    /// The scene's live path-finder, or nullptr.
    static Pathfinder* active;

    /// Grid shape read from authored data; applied when the component wakes (Graph() after that).
    Vector2 center;
    int width = 0;
    int depth = 0;
    /// World units per node side.
    float nodeSize = 1.0f;
    /// Requests answered per frame at most (0: no limit); the rest wait for the next frame.
    int maxPathsPerFrame = 16;
    /// A point on a blocked or off-grid node moves to the nearest walkable node within this
    /// distance (world units); farther away the request fails.
    float maxNearestNodeDistance = 100.0f;
    /// An unreachable end point: false answers an error, true the route to the reachable node
    /// nearest to it.
    bool calculatePartial = false;

    ~Pathfinder() override;
    static void Describe(TypeDescriptor<Pathfinder>& d);
    const char* TypeName() const override { return "Pathfinder"; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    GridGraph& Graph() { return graph; }
    const GridGraph& Graph() const { return graph; }

    /// The predicate Scan() uses instead of the physics world (tools and tests).
    void SetObstacleQuery(GridGraph::BlockedQuery query) { obstacleQuery = std::move(query); }
    /// Marks blocked nodes: with the obstacle query when one is set, otherwise as ScanWithPhysics.
    void Scan();
    void Scan(const GridGraph::BlockedQuery& blockedQuery);
    /// Marks blocked the nodes that a solid collider of a static body (or of no body at all: the
    /// map's walls, crates and rocks) overlaps. Triggers and moving bodies (units, projectiles,
    /// trains) never block. A collider that only touches a node's edge does not block it.
    void ScanWithPhysics();
    /// Scans again only the nodes under a world rectangle, with the same test as Scan(): how a
    /// fallen obstacle gives its nodes back to the routes.
    void Rescan(Rect area);
    /// The physics test ScanWithPhysics uses, for callers that combine it with their own.
    static bool PhysicsObstacleAt(Vector2 nodeCentre, float nodeSize);

    /// Queues a route request. The callback runs in the path-finder's Update of a later frame;
    /// when `owner` is given and has been destroyed by then, the request is dropped silently.
    std::shared_ptr<Path> StartPath(Vector2 start, Vector2 end, OnPathDelegate callback,
                                    const Object* owner = nullptr);

    /// Answers a request at once, bypassing the queue (tools and tests).
    void ComputeNow(Path& path);

    /// Requests waiting in the queue (cancelled ones included until they are reached).
    size_t PendingCount() const { return queue.size() - queueHead; }

private:
    struct Request {
        std::shared_ptr<Path> path;
        OnPathDelegate callback;
        ObjectId owner;
        bool hasOwner = false;
    };

    std::shared_ptr<Path> TakePath();
    static std::shared_ptr<Path> NewPath();
    // Answered requests kept for reuse: enough for a requester or two per unit; past that a
    // request is simply freed.
    static constexpr size_t kMaxRecycled = 512;
    void Recycle(std::shared_ptr<Path> path);

    GridGraph graph;
    GridPathSearch search;
    // Answered requests, reused once their requesters let go of them: a battle asks for routes
    // all the time, and a reused one keeps the room its route lists have grown.
    std::vector<std::shared_ptr<Path>> recycled;
    GridGraph::BlockedQuery obstacleQuery;
    std::vector<Request> queue;
    size_t queueHead = 0;
};

}  // namespace engine
