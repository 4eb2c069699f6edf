#include "engine/pathfinding/pathfinder.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace engine {

Pathfinder* Pathfinder::active = nullptr;

void Pathfinder::Describe(TypeDescriptor<Pathfinder>& d) {
    d.Field("center", &Pathfinder::center);
    d.Field("width", &Pathfinder::width);
    d.Field("depth", &Pathfinder::depth);
    d.Field("nodeSize", &Pathfinder::nodeSize);
    d.Field("maxPathsPerFrame", &Pathfinder::maxPathsPerFrame);
    d.Field("maxNearestNodeDistance", &Pathfinder::maxNearestNodeDistance);
    d.Field("calculatePartial", &Pathfinder::calculatePartial);
}
REGISTER_COMPONENT(Pathfinder);

Pathfinder::~Pathfinder() {
    if (active == this) active = nullptr;
}

void Pathfinder::Awake() {
    if (!active) active = this;
    // Route requests made up front, two for each unit of a hundred-unit battle (the one it
    // holds and the one it waits for), so a battle's first rounds of requests do not allocate.
    constexpr int kSparePaths = 256;
    recycled.reserve(kMaxRecycled);
    for (int i = 0; i < kSparePaths; ++i) recycled.push_back(NewPath());
    // Room for every unit of such a battle to wait in line at once.
    queue.reserve(kSparePaths);
    graph.SetCenter(center);
    if (width > 0 || depth > 0) graph.SetDimensions(width, depth, nodeSize);
}

void Pathfinder::OnDestroy() {
    if (active == this) active = nullptr;
    // Nobody will answer these now; a seeker hands the failure to its owner in its own Update.
    for (size_t i = queueHead; i < queue.size(); ++i)
        if (!queue[i].path->IsDone()) queue[i].path->Fail("The path-finder was destroyed");
    queue.clear();
    queueHead = 0;
}

void Pathfinder::ComputeNow(Path& path) {
    search.Compute(graph, path, PathSearchSettings{maxNearestNodeDistance, calculatePartial});
}

void Pathfinder::Scan() {
    if (obstacleQuery)
        graph.Scan(obstacleQuery);
    else
        ScanWithPhysics();
}

void Pathfinder::ScanWithPhysics() {
    // The map is usually made just before the scan; its colliders must be where it put them.
    Physics2D::SyncTransforms();
    graph.Scan(&Pathfinder::PhysicsObstacleAt);
}

void Pathfinder::Rescan(Rect area) {
    if (obstacleQuery) {
        graph.ScanArea(obstacleQuery, area);
        return;
    }
    Physics2D::SyncTransforms();
    graph.ScanArea(&Pathfinder::PhysicsObstacleAt, area);
}

bool Pathfinder::PhysicsObstacleAt(Vector2 nodeCentre, float nodeSize) {
    // Overlap queries count touching (within the polygon skin) as overlapping; a slightly smaller
    // box keeps a wall from blocking the free nodes along its sides.
    constexpr float kQueryFill = 0.9f;
    float side = nodeSize * kQueryFill;
    // A kept list: a fallen obstacle's rescan asks this for every node it covered.
    static std::vector<Collider2D*> found;
    Physics2D::OverlapBoxAll(nodeCentre, {side, side}, 0.0f, found);
    for (Collider2D* c : found) {
        if (c->isTrigger()) continue;
        Rigidbody2D* body = c->attachedRigidbody();
        if (!body || body->bodyType() == RigidbodyType2D::Static) return true;
    }
    return false;
}

void Pathfinder::Scan(const GridGraph::BlockedQuery& blockedQuery) { graph.Scan(blockedQuery); }

std::shared_ptr<Path> Pathfinder::StartPath(Vector2 start, Vector2 end, OnPathDelegate callback,
                                            const Object* owner) {
    auto path = TakePath();
    path->startPoint = start;
    path->endPoint = end;
    path->requestFrame = Time::frameCount;
    Request r;
    r.path = path;
    r.callback = std::move(callback);
    if (owner) {
        r.owner = owner->GetId();
        r.hasOwner = true;
    }
    queue.push_back(std::move(r));
    return path;
}

std::shared_ptr<Path> Pathfinder::TakePath() {
    for (size_t i = 0; i < recycled.size(); ++i) {
        if (recycled[i].use_count() != 1) continue;  // its requester still reads it
        std::shared_ptr<Path> path = std::move(recycled[i]);
        recycled[i] = std::move(recycled.back());
        recycled.pop_back();
        path->Reset();
        return path;
    }
    return NewPath();
}

std::shared_ptr<Path> Pathfinder::NewPath() {
    auto path = std::make_shared<Path>();
    path->vectorPath.reserve(64);  // most battlefield routes fit; longer ones grow once
    path->nodes.reserve(64);
    return path;
}

void Pathfinder::Recycle(std::shared_ptr<Path> path) {
    if (recycled.size() < kMaxRecycled) recycled.push_back(std::move(path));
}

void Pathfinder::Update() {
    int budget = maxPathsPerFrame > 0 ? maxPathsPerFrame : std::numeric_limits<int>::max();
    const int64_t frame = Time::frameCount;
    // Index loop and a moved-out request: a callback may queue new requests (they wait for the
    // next frame, being stamped with this one).
    while (queueHead < queue.size() && budget > 0) {
        if (queue[queueHead].path->requestFrame >= frame) break;  // first-in first-out: the rest are newer
        Request r = std::move(queue[queueHead]);
        ++queueHead;
        if (r.path->cancelled || r.path->IsDone() || (r.hasOwner && !Object::Resolve(r.owner))) {
            Recycle(std::move(r.path));
            continue;
        }
        ComputeNow(*r.path);
        --budget;
        r.path->delivered = true;
        if (r.callback) r.callback(*r.path);
        Recycle(std::move(r.path));
    }
    if (queueHead == queue.size()) {
        queue.clear();
        queueHead = 0;
    } else if (queueHead > 64 && queueHead * 2 > queue.size()) {
        queue.erase(queue.begin(), queue.begin() + long(queueHead));
        queueHead = 0;
    }
}

}  // namespace engine
