#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_glue.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

bool Physics2D::queriesStartInColliders = true;
bool Physics2D::autoSyncTransforms = false;

void Physics2D::ResetOptions() {
    queriesStartInColliders = true;
    autoSyncTransforms = false;
}

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    // Distance between the core shapes; circles add their radius, polygons their outline only
    // (Box2D's skin would make neighbours that merely come close count as overlapping).
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    float ra = a.GetType() == b2Shape::e_circle ? a.m_radius : 0.0f;
    float rb = b.GetType() == b2Shape::e_circle ? b.m_radius : 0.0f;
    return output.distance <= ra + rb + 10.0f * b2_epsilon;
}

namespace {

PhysicsWorld* QueryWorld() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (w && Physics2D::autoSyncTransforms) w->SyncTransforms();
    return w;
}

bool Passes(const b2Fixture* f, const ContactFilter2D& filter) {
    return ColliderOf(f) && (filter.useTriggers || !f->IsSensor());
}

void AddOnce(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// Every collider (passing the filter) whose shape overlaps the query shape.
class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(const b2Shape& s, const b2Transform& x, ContactFilter2D f, bool firstOnly_)
        : shape(s), xf(x), filter(f), firstOnly(firstOnly_) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (!Passes(fixture, filter)) return true;
        if (!ShapesOverlap(shape, xf, *fixture->GetShape(), fixture->GetBody()->GetTransform())) return true;
        AddOnce(found, ColliderOf(fixture));
        return !firstOnly;
    }
    std::vector<Collider2D*> found;

private:
    const b2Shape& shape;
    b2Transform xf;
    ContactFilter2D filter;
    bool firstOnly;
};

std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& xf, ContactFilter2D filter,
                                 bool firstOnly) {
    PhysicsWorld* w = QueryWorld();
    if (!w) return {};
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    OverlapQuery q(shape, xf, filter, firstOnly);
    w->Box2D().QueryAABB(&q, box);
    return std::move(q.found);
}

class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 p, ContactFilter2D f, bool firstOnly_) : point(p), filter(f), firstOnly(firstOnly_) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (!Passes(fixture, filter) || !fixture->TestPoint(point)) return true;
        AddOnce(found, ColliderOf(fixture));
        return !firstOnly;
    }
    std::vector<Collider2D*> found;

private:
    b2Vec2 point;
    ContactFilter2D filter;
    bool firstOnly;
};

std::vector<Collider2D*> PointOverlap(PhysicsWorld& w, Vector2 p, ContactFilter2D filter, bool firstOnly) {
    PointQuery q(ToB2(p), filter, firstOnly);
    b2AABB box;
    box.lowerBound = ToB2(p) - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = ToB2(p) + b2Vec2(b2_epsilon, b2_epsilon);
    w.Box2D().QueryAABB(&q, box);
    return std::move(q.found);
}

class RayQuery : public b2RayCastCallback {
public:
    RayQuery(ContactFilter2D f, const std::vector<Collider2D*>& skip_, bool all_)
        : filter(f), skip(skip_), all(all_) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Passes(fixture, filter)) return -1.0f;
        Collider2D* c = ColliderOf(fixture);
        if (std::find(skip.begin(), skip.end(), c) != skip.end()) return -1.0f;
        if (all) {
            // A collider in several pieces is reported once, at its nearest piece.
            auto it = std::find_if(hits.begin(), hits.end(),
                                   [c](const RaycastHit2D& h) { return h.collider == c; });
            if (it == hits.end())
                hits.push_back({c, FromB2(point), FromB2(normal), 0.0f, fraction});
            else if (fraction < it->fraction)
                *it = {c, FromB2(point), FromB2(normal), 0.0f, fraction};
            return 1.0f;
        }
        if (hits.empty()) hits.push_back({});
        hits[0] = {c, FromB2(point), FromB2(normal), 0.0f, fraction};
        return fraction;  // clip: only nearer fixtures are reported from here on
    }
    std::vector<RaycastHit2D> hits;

private:
    ContactFilter2D filter;
    const std::vector<Collider2D*>& skip;
    bool all;
};

// Box2D never reports a shape from inside; the colliders holding the origin are either reported
// at distance 0 or skipped altogether (a concave collider would otherwise be hit from within).
std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, ContactFilter2D filter,
                               bool all) {
    std::vector<RaycastHit2D> hits;
    PhysicsWorld* w = QueryWorld();
    float len = direction.Magnitude();
    if (!w || !(len > 1e-6f) || std::isnan(distance) || distance < 0) return hits;
    Vector2 dir = direction / len;
    float reach = std::isfinite(distance) ? distance : 1e6f;

    std::vector<Collider2D*> inside = PointOverlap(*w, origin, filter, false);
    if (Physics2D::queriesStartInColliders)
        for (Collider2D* c : inside) {
            hits.push_back({c, origin, -dir, 0.0f, 0.0f});
            if (!all) return hits;
        }
    if (reach <= 0) return hits;

    RayQuery q(filter, inside, all);
    w->Box2D().RayCast(&q, ToB2(origin), ToB2(origin + dir * reach));
    std::sort(q.hits.begin(), q.hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    for (RaycastHit2D& h : q.hits) {
        h.distance = h.fraction * reach;
        hits.push_back(h);
    }
    return hits;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, ContactFilter2D filter) {
    auto hits = Cast(origin, direction, distance, filter, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                ContactFilter2D filter) {
    return Cast(origin, direction, distance, filter, true);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, ContactFilter2D filter) {
    return Raycast(start, end - start, (end - start).Magnitude(), filter);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, ContactFilter2D filter) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf(ToB2(point), b2Rot(0));
    return Overlap(circle, xf, filter, false);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, ContactFilter2D filter) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    auto found = Overlap(circle, b2Transform(ToB2(point), b2Rot(0)), filter, true);
    return found.empty() ? nullptr : found.front();
}

namespace {
bool BoxShape(Vector2 size, b2PolygonShape& box) {
    if (!(size.x > 0) || !(size.y > 0)) return false;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    return true;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  ContactFilter2D filter) {
    b2PolygonShape box;
    if (!BoxShape(size, box)) return {};
    return Overlap(box, b2Transform(ToB2(center), b2Rot(angle * Mathf::Deg2Rad)), filter, false);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, ContactFilter2D filter) {
    b2PolygonShape box;
    if (!BoxShape(size, box)) return nullptr;
    auto found = Overlap(box, b2Transform(ToB2(center), b2Rot(angle * Mathf::Deg2Rad)), filter, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, ContactFilter2D filter) {
    PhysicsWorld* w = QueryWorld();
    return w ? PointOverlap(*w, point, filter, false) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, ContactFilter2D filter) {
    PhysicsWorld* w = QueryWorld();
    if (!w) return nullptr;
    auto found = PointOverlap(*w, point, filter, true);
    return found.empty() ? nullptr : found.front();
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore == GetIgnoreCollision(a, b)) return;
    if (ignore) {
        a->ignored.push_back(b->GetId());
        b->ignored.push_back(a->GetId());
    } else {
        std::erase(a->ignored, b->GetId());
        std::erase(b->ignored, a->GetId());
    }
    // Box2D filters only new pairs; refiltering ends or allows touches at the next step.
    for (b2Fixture* f : a->fixtures) f->Refilter();
    for (b2Fixture* f : b->fixtures) f->Refilter();
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    return a && b && a->Ignores(b);
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

}  // namespace engine
