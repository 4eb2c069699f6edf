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
    // With radii off, a circle counts as its centre point and the radii are added below. Circles
    // of radius 1 and 0.5 with centres 1.5 apart give distance 1.5, which equals the sum, so they
    // overlap.
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    float ra = a.GetType() == b2Shape::e_circle ? a.m_radius : 0.0f;
    float rb = b.GetType() == b2Shape::e_circle ? b.m_radius : 0.0f;
    // The small slack lets shapes that just touch count as overlapping when rounding leaves the
    // distance slightly above the sum.
    return output.distance <= ra + rb + 10.0f * b2_epsilon;
}

namespace {

PhysicsWorld* QueryWorld() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (w && Physics2D::autoSyncTransforms) w->SyncTransforms();
    return w;
}

// A fixture without a collider is refused here, so the callbacks can use ColliderOf without a null
// check afterwards.
bool Passes(const b2Fixture* f, const ContactFilter2D& filter) {
    return ColliderOf(f) && (filter.useTriggers || !f->IsSensor());
}

void AddOnce(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// Lists the queries fill when the caller wants one answer, kept so that the rays and overlaps a
// battle runs every step do not allocate. Queries never nest: nothing outside runs inside one.
struct QueryScratch {
    std::vector<Collider2D*> found;
    std::vector<Collider2D*> inside;
    std::vector<RaycastHit2D> rayHits;
    std::vector<RaycastHit2D> hits;
    std::vector<Collider2D*> taken;
};
// One set per thread. A reference into it holds its contents only until the next query on that
// thread, so the public calls copy their answer out before returning.
QueryScratch& Scratch() {
    thread_local QueryScratch scratch;
    return scratch;
}

// Every collider (passing the filter) whose shape overlaps the query shape.
class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(const b2Shape& s, const b2Transform& x, ContactFilter2D f, bool firstOnly_,
                 std::vector<Collider2D*>& out)
        : found(out), shape(s), xf(x), filter(f), firstOnly(firstOnly_) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (!Passes(fixture, filter)) return true;
        // QueryAABB only compares bounding boxes, and Box2D keeps those enlarged, so a reported
        // fixture may still be clear of the shape. Returning true continues the search and false
        // ends it.
        if (!ShapesOverlap(shape, xf, *fixture->GetShape(), fixture->GetBody()->GetTransform())) return true;
        AddOnce(found, ColliderOf(fixture));
        return !firstOnly;
    }
    std::vector<Collider2D*>& found;

private:
    const b2Shape& shape;
    b2Transform xf;
    ContactFilter2D filter;
    bool firstOnly;
};

void Overlap(const b2Shape& shape, const b2Transform& xf, ContactFilter2D filter, bool firstOnly,
             std::vector<Collider2D*>& found) {
    // Cleared before the world is looked up, because the list may be a scratch list still holding
    // the previous query's colliders. Without a world the caller then gets an empty answer.
    found.clear();
    PhysicsWorld* w = QueryWorld();
    if (!w) return;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    OverlapQuery q(shape, xf, filter, firstOnly, found);
    w->Box2D().QueryAABB(&q, box);
}

Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }

class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 p, ContactFilter2D f, bool firstOnly_, std::vector<Collider2D*>& out)
        : found(out), point(p), filter(f), firstOnly(firstOnly_) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (!Passes(fixture, filter) || !fixture->TestPoint(point)) return true;
        AddOnce(found, ColliderOf(fixture));
        return !firstOnly;
    }
    std::vector<Collider2D*>& found;

private:
    b2Vec2 point;
    ContactFilter2D filter;
    bool firstOnly;
};

void PointOverlap(PhysicsWorld& w, Vector2 p, ContactFilter2D filter, bool firstOnly,
                  std::vector<Collider2D*>& found) {
    found.clear();
    PointQuery q(ToB2(p), filter, firstOnly, found);
    b2AABB box;
    // The tiny box around the point only gathers candidates; TestPoint in the callback makes the
    // decision.
    box.lowerBound = ToB2(p) - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = ToB2(p) + b2Vec2(b2_epsilon, b2_epsilon);
    w.Box2D().QueryAABB(&q, box);
}

class RayQuery : public b2RayCastCallback {
public:
    RayQuery(ContactFilter2D f, const std::vector<Collider2D*>& skip_, bool all_,
             std::vector<RaycastHit2D>& out)
        : hits(out), filter(f), skip(skip_), all(all_) {}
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
    std::vector<RaycastHit2D>& hits;

private:
    ContactFilter2D filter;
    const std::vector<Collider2D*>& skip;
    bool all;
};

// A nearest-hit ray in one pass over the broad-phase. The walk is the one Box2D's own ray cast
// makes (the same clipping, so the same leaves in the same order), and each leaf holding the
// origin is noted on the way, as the point query over the origin would list it: every such leaf
// lies on the ray, so none is clipped away. A hit is taken only from a collider not yet seen
// holding the origin; when one of its other pieces turns out to hold it later, the pass cannot
// stand (a clip was made that the two-pass cast would not have made) and the caller redoes it.
class NearestRay {
public:
    NearestRay(const b2BroadPhase& bp, b2Vec2 o, ContactFilter2D f, std::vector<Collider2D*>& in,
               std::vector<Collider2D*>& tk)
        : broadPhase(bp), origin(o), filter(f), inside(in), taken(tk) {
        originBox.lowerBound = o - b2Vec2(b2_epsilon, b2_epsilon);
        originBox.upperBound = o + b2Vec2(b2_epsilon, b2_epsilon);
    }
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        if (redo) return 0.0f;
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        if (!Passes(fixture, filter)) return -1.0f;
        Collider2D* c = ColliderOf(fixture);
        if (b2TestOverlap(broadPhase.GetFatAABB(proxyId), originBox) && fixture->TestPoint(origin)) {
            if (std::find(inside.begin(), inside.end(), c) != inside.end()) return -1.0f;
            inside.push_back(c);
            if (std::find(taken.begin(), taken.end(), c) != taken.end()) redo = true;
            return redo ? 0.0f : -1.0f;
        }
        if (std::find(inside.begin(), inside.end(), c) != inside.end()) return -1.0f;
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, proxy->childIndex)) return -1.0f;
        float fraction = output.fraction;
        b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        hit = {c, FromB2(point), FromB2(output.normal), 0.0f, fraction};
        found = true;
        if (std::find(taken.begin(), taken.end(), c) == taken.end()) taken.push_back(c);
        // The two-pass cast stops at a hit on the origin; this pass still owes the rest of the
        // origin's colliders, so it hands over (rare: a ray starting on an outline).
        if (fraction == 0.0f) redo = true;
        return fraction;
    }

    RaycastHit2D hit;
    bool found = false;
    bool redo = false;

private:
    const b2BroadPhase& broadPhase;
    b2Vec2 origin;
    b2AABB originBox;
    ContactFilter2D filter;
    std::vector<Collider2D*>& inside;
    std::vector<Collider2D*>& taken;  // colliders whose hits clipped the ray
};

// Box2D never reports a shape from inside; the colliders holding the origin are either reported
// at distance 0 or skipped altogether (a concave collider would otherwise be hit from within).
void Cast(Vector2 origin, Vector2 direction, float distance, ContactFilter2D filter, bool all,
          std::vector<RaycastHit2D>& hits) {
    hits.clear();
    PhysicsWorld* w = QueryWorld();
    float len = direction.Magnitude();
    if (!w || !(len > 1e-6f) || std::isnan(distance) || distance < 0) return;
    Vector2 dir = direction / len;
    float reach = std::isfinite(distance) ? distance : 1e6f;

    QueryScratch& scratch = Scratch();
    std::vector<Collider2D*>& inside = scratch.inside;
    if (!all && reach > 0) {
        inside.clear();
        scratch.taken.clear();
        b2RayCastInput input;
        input.p1 = ToB2(origin);
        input.p2 = ToB2(origin + dir * reach);
        input.maxFraction = 1.0f;
        NearestRay q(w->Box2D().GetContactManager().m_broadPhase, input.p1, filter, inside, scratch.taken);
        w->Box2D().GetContactManager().m_broadPhase.RayCast(&q, input);
        if (!q.redo) {
            if (Physics2D::queriesStartInColliders && !inside.empty())
                hits.push_back({inside.front(), origin, -dir, 0.0f, 0.0f});
            else if (q.found) {
                q.hit.distance = q.hit.fraction * reach;
                hits.push_back(q.hit);
            }
            return;
        }
    }
    PointOverlap(*w, origin, filter, false, inside);
    if (Physics2D::queriesStartInColliders)
        for (Collider2D* c : inside) {
            hits.push_back({c, origin, -dir, 0.0f, 0.0f});
            if (!all) return;
        }
    if (reach <= 0) return;

    std::vector<RaycastHit2D>& found = scratch.rayHits;
    found.clear();
    RayQuery q(filter, inside, all, found);
    w->Box2D().RayCast(&q, ToB2(origin), ToB2(origin + dir * reach));
    std::sort(found.begin(), found.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    for (RaycastHit2D& h : found) {
        h.distance = h.fraction * reach;
        hits.push_back(h);
    }
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, ContactFilter2D filter) {
    // Cast uses the inside and rayHits lists of the same scratch for its own work, so its output
    // has to go to a different list.
    std::vector<RaycastHit2D>& hits = Scratch().hits;
    Cast(origin, direction, distance, filter, false, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                ContactFilter2D filter) {
    std::vector<RaycastHit2D> hits;
    Cast(origin, direction, distance, filter, true, hits);
    return hits;
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, ContactFilter2D filter) {
    // The length of the segment is the cast distance, so a hit's fraction is its share of the way
    // from start to end. When both points coincide the direction is zero and the result is no hit.
    return Raycast(start, end - start, (end - start).Magnitude(), filter);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, ContactFilter2D filter) {
    b2CircleShape circle;
    // A negative radius is treated as zero, which turns the query into a test of the centre point.
    circle.m_radius = std::max(radius, 0.0f);
    std::vector<Collider2D*> found;
    Overlap(circle, b2Transform(ToB2(point), b2Rot(0)), filter, false, found);
    return found;
}

void Physics2D::OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& found,
                                 ContactFilter2D filter) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    Overlap(circle, b2Transform(ToB2(point), b2Rot(0)), filter, false, found);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, ContactFilter2D filter) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    std::vector<Collider2D*>& found = Scratch().found;
    // The search stops at the first match in Box2D's order, so with several overlapping colliders
    // the one returned need not be the nearest.
    Overlap(circle, b2Transform(ToB2(point), b2Rot(0)), filter, true, found);
    return First(found);
}

namespace {
// Refuses a zero, negative or NaN side and then leaves the polygon unset, so a caller must not
// query with it after false. SetAsBox takes half sizes: a 4 by 2 box is passed as 2 and 1.
bool BoxShape(Vector2 size, b2PolygonShape& box) {
    if (!(size.x > 0) || !(size.y > 0)) return false;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    return true;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  ContactFilter2D filter) {
    b2PolygonShape box;
    std::vector<Collider2D*> found;
    if (BoxShape(size, box))
        Overlap(box, b2Transform(ToB2(center), b2Rot(angle * Mathf::Deg2Rad)), filter, false, found);
    return found;
}

void Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::vector<Collider2D*>& found,
                              ContactFilter2D filter) {
    found.clear();
    b2PolygonShape box;
    if (BoxShape(size, box))
        Overlap(box, b2Transform(ToB2(center), b2Rot(angle * Mathf::Deg2Rad)), filter, false, found);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, ContactFilter2D filter) {
    b2PolygonShape box;
    if (!BoxShape(size, box)) return nullptr;
    std::vector<Collider2D*>& found = Scratch().found;
    Overlap(box, b2Transform(ToB2(center), b2Rot(angle * Mathf::Deg2Rad)), filter, true, found);
    return First(found);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, ContactFilter2D filter) {
    std::vector<Collider2D*> found;
    if (PhysicsWorld* w = QueryWorld()) PointOverlap(*w, point, filter, false, found);
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, ContactFilter2D filter) {
    PhysicsWorld* w = QueryWorld();
    if (!w) return nullptr;
    std::vector<Collider2D*>& found = Scratch().found;
    PointOverlap(*w, point, filter, true, found);
    return First(found);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    // Returning when nothing changes keeps each id from being listed twice and spares the
    // refiltering below.
    if (ignore == GetIgnoreCollision(a, b)) return;
    if (ignore) {
        // Both colliders record the other's id, so the contact filter may ask either of them.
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
