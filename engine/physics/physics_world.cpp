/*
 * Runs the 2D simulation on Box2D and turns its per-fixture contact callbacks into enter, stay and
 * exit calls per pair of colliders. A step pushes transforms changed by code into the bodies, lets
 * Box2D simulate, copies the results back and only then calls handlers. While Box2D simulates, its
 * world is locked, so the listener just updates the pair table and queues events. Queued events go
 * out first, then stay calls made from the pair table, then whatever the stay handlers queued. The
 * delivering flag keeps these loops from nesting when a handler causes a flush.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/box2d_glue.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

struct PhysicsWorld::Pairs : ContactPairTable {};

/// A contact change waiting for delivery. It holds handles, so a collider gone before delivery
/// is noticed rather than read.
struct PhysicsWorld::Event {
    // Stay has no kind here because it is never queued; Dispatch derives it from the pairs still
    // touching.
    enum class Kind : uint8_t { Enter, Exit };
    Kind kind = Kind::Enter;
    bool trigger = false;
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;
    int pointCount = 0;
    // Two are enough: a Box2D manifold holds at most two points.
    Vector2 points[2];
    Vector2 normal;            // from a towards b
    Vector2 relativeVelocity;  // b's velocity minus a's
};

namespace {

struct ContactData {
    int pointCount = 0;
    Vector2 points[2];
    Vector2 normal;
    Vector2 relativeVelocity;
};

// The contact's points and normal, turned so that `a` is the collider on the normal's tail.
ContactData ReadContact(b2Contact* c, const Collider2D* a) {
    ContactData d;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    // Box2D picks its own fixture order for each contact, so the caller's `a` may be fixture B.
    // Bodies and normal are then swapped: a Box2D normal of (1, 0) is stored as (-1, 0).
    bool flipped = ColliderOf(fa) != a;
    b2Body* ba = flipped ? fb->GetBody() : fa->GetBody();
    b2Body* bb = flipped ? fa->GetBody() : fb->GetBody();
    // Sensors produce no manifold points, and a contact that no longer touches has no valid ones,
    // so both take the branch without points.
    int n = c->IsTouching() && !c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor()
                ? c->GetManifold()->pointCount
                : 0;
    if (n > 0) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        d.pointCount = n;
        d.normal = flipped ? -FromB2(wm.normal) : FromB2(wm.normal);
        for (int i = 0; i < n; ++i) d.points[i] = FromB2(wm.points[i]);
        // Velocity at the contact point includes spin: a body turning at 2 rad/s and touched 0.5
        // units from its centre of mass adds 1 unit/s there. Only the first point is sampled.
        b2Vec2 rv = bb->GetLinearVelocityFromWorldPoint(wm.points[0]) -
                    ba->GetLinearVelocityFromWorldPoint(wm.points[0]);
        d.relativeVelocity = FromB2(rv);
    } else {
        // With no point to measure at, the velocities of the centres of mass are used and spin is
        // left out.
        d.relativeVelocity = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
    }
    return d;
}

// Builds one side's view of a contact. Relative velocity ends up as the other's velocity minus
// one's own: with a moving at (3, 0) and b at rest the stored value is (-3, 0), so a receives (-3,
// 0) and b receives (3, 0).
Collision2D MakeCollision(Collider2D* self, Collider2D* other, Rigidbody2D* selfBody, Rigidbody2D* otherBody,
                          const ContactData& d, bool selfIsA) {
    Collision2D c;
    c.collider = other;
    c.otherCollider = self;
    c.gameObject = other->gameObject();
    c.rigidbody = otherBody;
    c.otherRigidbody = selfBody;
    // The stored normal runs from a to b; each side sees it pointing at itself.
    Vector2 normal = selfIsA ? -d.normal : d.normal;
    c.relativeVelocity = selfIsA ? d.relativeVelocity : -d.relativeVelocity;
    c.contactCount = d.pointCount;
    for (int i = 0; i < d.pointCount; ++i) c.contacts[i] = {d.points[i], normal};
    // Exit events carry no points, so their point and normal keep the defaults of Collision2D.
    if (d.pointCount > 0) {
        c.point = d.points[0];
        c.normal = normal;
    }
    return c;
}

enum class Phase { Enter, Stay, Exit };

// Calls the handlers of the collider's object and, for a child collider, of its body's object.
template <class Call>
void DeliverTo(Engine& engine, Collider2D* self, Rigidbody2D* selfBody, ContactHook hook, const Call& call) {
    GameObject* object = self->gameObject();
    if (Engine::MayHandle(object, hook)) engine.DeliverToComponents(object, hook, call);
    // The comparison stops an object that holds both the collider and the body from being called
    // twice for one contact.
    if (selfBody && selfBody->gameObject() != object && Engine::MayHandle(selfBody->gameObject(), hook))
        engine.DeliverToComponents(selfBody->gameObject(), hook, call);
}

// Whether any handler of a side (its collider's object, and its body's object when that is
// another) may take the call; when none can, the call is neither prepared nor made.
bool SideMayHandle(Collider2D* self, Rigidbody2D* selfBody, ContactHook hook) {
    GameObject* object = self->gameObject();
    if (Engine::MayHandle(object, hook)) return true;
    // These tests must match those in DeliverTo; if this one were stricter, calls that DeliverTo
    // would make are dropped before they reach it.
    return selfBody && selfBody->gameObject() != object && Engine::MayHandle(selfBody->gameObject(), hook);
}

// Gives the hook used to test a side before delivery. It must agree with the hook DeliverCollision
// or DeliverTrigger passes for the same phase, or the test would ask about the wrong handler.
ContactHook HookOf(Phase phase, bool trigger) {
    switch (phase) {
        case Phase::Enter:
            return trigger ? ContactHook::TriggerEnter : ContactHook::CollisionEnter;
        case Phase::Stay:
            return trigger ? ContactHook::TriggerStay : ContactHook::CollisionStay;
        default:
            return trigger ? ContactHook::TriggerExit : ContactHook::CollisionExit;
    }
}

void DeliverCollision(Engine& engine, Phase phase, const Collision2D& collision, Rigidbody2D* selfBody) {
    // MakeCollision names the sides from the receiver's view, so otherCollider is the receiver's
    // own collider.
    Collider2D* self = collision.otherCollider;
    switch (phase) {
        case Phase::Enter:
            DeliverTo(engine, self, selfBody, ContactHook::CollisionEnter,
                      [&collision](Component& c) { c.OnCollisionEnter2D(collision); });
            break;
        case Phase::Stay:
            DeliverTo(engine, self, selfBody, ContactHook::CollisionStay,
                      [&collision](Component& c) { c.OnCollisionStay2D(collision); });
            break;
        case Phase::Exit:
            DeliverTo(engine, self, selfBody, ContactHook::CollisionExit,
                      [&collision](Component& c) { c.OnCollisionExit2D(collision); });
            break;
    }
}

void DeliverTrigger(Engine& engine, Phase phase, Collider2D* self, Rigidbody2D* selfBody, Collider2D* other) {
    switch (phase) {
        case Phase::Enter:
            DeliverTo(engine, self, selfBody, ContactHook::TriggerEnter,
                      [other](Component& c) { c.OnTriggerEnter2D(other); });
            break;
        case Phase::Stay:
            DeliverTo(engine, self, selfBody, ContactHook::TriggerStay,
                      [other](Component& c) { c.OnTriggerStay2D(other); });
            break;
        case Phase::Exit:
            DeliverTo(engine, self, selfBody, ContactHook::TriggerExit,
                      [other](Component& c) { c.OnTriggerExit2D(other); });
            break;
    }
}

}  // namespace

// Passes Box2D's contact callbacks to the world. EndContact also arrives outside a step, when a
// touching fixture is destroyed or its body disabled, so OnEnd can't assume that Step is running.
class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& w) : owner(w) {}
    void BeginContact(b2Contact* contact) override { owner.OnBegin(contact); }
    void EndContact(b2Contact* contact) override { owner.OnEnd(contact); }

private:
    PhysicsWorld& owner;
};

class PhysicsWorld::Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        // The base class applies the fixtures' category, mask and group bits first.
        if (!b2ContactFilter::ShouldCollide(fa, fb)) return false;
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        // One collider may own several fixtures, such as the convex pieces of a concave polygon;
        // they must not collide with each other.
        if (a == b) return false;
        return !a->Ignores(b);
    }
};

// The b2World keeps plain pointers to the listener and filter, which this object owns.
PhysicsWorld::PhysicsWorld()
    : owner(Engine::Current()),
      world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      listener(std::make_unique<Listener>(*this)),
      filter(std::make_unique<Filter>()),
      pairs(std::make_unique<Pairs>()) {
    world->SetContactListener(listener.get());
    world->SetContactFilter(filter.get());
    Physics2D::ResetOptions();
    events.reserve(64);
}

// Bodies and colliders may outlive the world, so each listed one is cut loose here. The listener
// is detached first because members are destroyed in reverse order, which frees it before the
// b2World.
PhysicsWorld::~PhysicsWorld() {
    // Box2D frees every body and fixture with the world; the components must not touch them.
    world->SetContactListener(nullptr);
    for (Collider2D* c : colliders) {
        c->fixtures.clear();
        c->body = nullptr;
        c->rigidbody = nullptr;
        c->ownsBody = false;
        c->world = nullptr;
        c->worldIndex = -1;
    }
    for (Rigidbody2D* r : bodies) {
        r->body = nullptr;
        r->attached.clear();
        r->world = nullptr;
        r->worldIndex = -1;
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Physics() : nullptr;
}

size_t PhysicsWorld::TouchingPairCount() const { return pairs->Size(); }

// The stored index lets RemoveBody find the entry without a search.
void PhysicsWorld::AddBody(Rigidbody2D* body) {
    body->worldIndex = int(bodies.size());
    bodies.push_back(body);
}

// Fills the gap with the last entry, so removal is constant time but changes the order: removing A
// from [A, B, C] leaves [C, B] with C's index now 0. A body that isn't listed is ignored.
void PhysicsWorld::RemoveBody(Rigidbody2D* body) {
    int i = body->worldIndex;
    if (i < 0) return;
    bodies[size_t(i)] = bodies.back();
    bodies[size_t(i)]->worldIndex = i;
    bodies.pop_back();
    // Must come last: when the body is itself the last entry, the line that renumbers the moved
    // entry has just written its old index back.
    body->worldIndex = -1;
}

void PhysicsWorld::AddCollider(Collider2D* collider) {
    // The serial is given once and survives removal and adding again, so pair keys stay tied to
    // the same collider. Zero means never added to a world, which AreTouching relies on.
    if (collider->serial == 0) collider->serial = nextSerial++;
    collider->world = this;
    collider->worldIndex = int(colliders.size());
    colliders.push_back(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D* collider) {
    int i = collider->worldIndex;
    if (i >= 0) {
        colliders[size_t(i)] = colliders.back();
        colliders[size_t(i)]->worldIndex = i;
        colliders.pop_back();
    }
    collider->worldIndex = -1;
    collider->world = nullptr;
}

bool PhysicsWorld::AreTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || a->serial == 0 || b->serial == 0) return false;
    ContactPair* p = pairs->Find(ContactPairTable::Key(a->serial, b->serial));
    return p && p->touching > 0;
}

// Counts touching fixture contacts per collider pair and queues Enter only for the first. A
// collider of three pieces landing on a box takes the count through 1, 2 and 3 but gives one
// Enter.
void PhysicsWorld::OnBegin(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    uint64_t key = ContactPairTable::Key(a->serial, b->serial);
    ContactPair* pair = pairs->Find(key);
    if (!pair) {
        pair = &pairs->Insert(key);
        // The order of a and b is fixed by the first contact; later contacts of the pair may list
        // them the other way round.
        pair->a = a;
        pair->b = b;
    }
    if (pair->touching++ > 0) return;
    // Stay calls read their points and velocity from this contact.
    pair->representative = contact;
    pair->trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Lets Dispatch hold back the stay call in the step that entered.
    pair->enteredStep = stepIndex;
    // Read now, since the contact may be gone by delivery. Box2D reports the begin before solving
    // the contact, so the velocity is still that of the impact.
    ContactData d = ReadContact(contact, pair->a);
    Event e;
    e.kind = Event::Kind::Enter;
    e.trigger = pair->trigger;
    e.a = pair->a;
    e.b = pair->b;
    // The bodies are taken at the time of the touch, so delivery goes to them even if a handler
    // attaches the collider elsewhere meanwhile.
    e.bodyA = pair->a->rigidbody;
    e.bodyB = pair->b->rigidbody;
    e.pointCount = d.pointCount;
    e.points[0] = d.points[0];
    e.points[1] = d.points[1];
    e.normal = d.normal;
    e.relativeVelocity = d.relativeVelocity;
    events.push_back(e);
}

// Reverses the count of OnBegin: only the last contact to end, from 1 to 0, queues Exit and
// removes the pair.
void PhysicsWorld::OnEnd(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    ContactPair* pair = pairs->Find(ContactPairTable::Key(a->serial, b->serial));
    if (!pair) return;
    if (--pair->touching > 0) {
        if (pair->representative == contact) {
            // Another piece of the pair still touches; find it for the stay calls.
            pair->representative = nullptr;
            // One body's list is enough, as Box2D links a contact into the lists of both its
            // bodies. If nothing is found the representative stays null and Dispatch skips the
            // stay call.
            for (b2ContactEdge* edge = contact->GetFixtureA()->GetBody()->GetContactList(); edge;
                 edge = edge->next) {
                b2Contact* c = edge->contact;
                // The ending contact can still be flagged as touching when its fixture is being
                // destroyed, so it is excluded by address.
                if (c == contact || !c->IsTouching()) continue;
                Collider2D* ca = ColliderOf(c->GetFixtureA());
                Collider2D* cb = ColliderOf(c->GetFixtureB());
                if ((ca == a && cb == b) || (ca == b && cb == a)) {
                    pair->representative = c;
                    break;
                }
            }
        }
        return;
    }
    Event e;
    e.kind = Event::Kind::Exit;
    e.trigger = pair->trigger;
    e.a = pair->a;
    e.b = pair->b;
    e.bodyA = pair->a->rigidbody;
    e.bodyB = pair->b->rigidbody;
    e.relativeVelocity = ReadContact(contact, pair->a).relativeVelocity;
    events.push_back(e);
    // Erased after its fields are copied. The pair is gone before the exit handlers run, so
    // AreTouching already says false in them, and a new touch makes a new pair with its own Enter.
    pairs->Erase(*pair);
}

void PhysicsWorld::Step(float dt) {
    // Raised before simulating so that pairs begun in this step carry its number.
    ++stepIndex;
    lastDt = dt;
    // Comes before the move targets, whose velocities are worked out from the bodies' current
    // positions.
    SyncTransforms();
    for (size_t i = 0; movesPending && i < bodies.size(); ++i) {
        Rigidbody2D* r = bodies[i];
        if (!r->hasMoveTarget && !r->hasTurnTarget) continue;
        b2Body* b = r->body;
        if (r->hasMoveTarget) {
            // The move only borrows the velocity; SyncOut restores the saved one after the step.
            r->velocityBeforeMove = FromB2(b->GetLinearVelocity());
            // The velocity that covers the gap in one step: from x = 1 to 1.5 with dt 0.02 it is
            // 25 units/s. dt must not be zero.
            b->SetLinearVelocity(ToB2((r->moveTarget - FromB2(b->GetPosition())) / dt));
        }
        if (r->hasTurnTarget) {
            r->angularVelocityBeforeMove = b->GetAngularVelocity();
            // The target is in degrees, Box2D's angle in radians: from 0 to 9 degrees in 0.02 s is
            // 0.157 / 0.02, about 7.85 rad/s.
            b->SetAngularVelocity((r->turnTarget * Mathf::Deg2Rad - b->GetAngle()) / dt);
        }
    }
    world->Step(dt, velocityIterations, positionIterations);
    SyncOut();
    movesPending = false;  // SyncOut has put every moved body's velocity back
    // Runs after SyncOut so handlers see the new transforms and restored velocities. It also
    // follows the clearing of movesPending, so a move requested by a handler stays pending for the
    // next step.
    Dispatch();
}

void PhysicsWorld::SyncTransforms() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody2D* r = bodies[i];
        b2Body* b = r->body;
        if (!b->IsEnabled()) continue;
        const GameObject* object = r->gameObject();
        const Transform& t = object->transform;
        // A root object's world placement is its local one; most bodies sit at the root.
        Vector2 p = object->GetParent() ? t.GetPosition() : t.localPosition;
        float rot = object->GetParent() ? t.GetRotation() : t.localRotation;
        // The synced values are those last exchanged with the body, so a difference means that
        // something other than SyncOut moved the object. The comparison is exact, so even a tiny
        // move is pushed.
        if (p == r->syncedPosition && rot == r->syncedRotation) continue;
        b->SetTransform(ToB2(p), rot * Mathf::Deg2Rad);
        // SetTransform doesn't wake a sleeping body, and a sleeping one would not react at its new
        // place.
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
        r->syncedPosition = p;
        r->syncedRotation = rot;
        // Read back from the body so that SyncOut doesn't mistake this push for simulated motion
        // and overwrite the transform with a rounded copy.
        r->bodyPosition = FromB2(b->GetPosition());
        r->bodyAngle = b->GetAngle();
    }
    // Index loop: a collider that changed body is removed and added again while we walk.
    for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->SyncIn();
}

void PhysicsWorld::SyncOut() {
    for (Rigidbody2D* r : bodies) {
        b2Body* b = r->body;
        // Targets are cleared before the static and disabled bodies are skipped, so none lingers
        // into a later step.
        if (r->hasMoveTarget) {
            b->SetLinearVelocity(ToB2(r->velocityBeforeMove));
            r->hasMoveTarget = false;
        }
        if (r->hasTurnTarget) {
            b->SetAngularVelocity(r->angularVelocityBeforeMove);
            r->hasTurnTarget = false;
        }
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        Vector2 p = FromB2(b->GetPosition());
        float angle = b->GetAngle();
        // A body the step didn't move leaves its transform untouched, which avoids drift from
        // repeated conversion.
        if (p == r->bodyPosition && angle == r->bodyAngle) continue;
        r->bodyPosition = p;
        r->bodyAngle = angle;
        GameObject* object = r->gameObject();
        Transform& t = object->transform;
        if (!object->GetParent()) {
            t.localPosition = p;
            t.localRotation = angle * Mathf::Rad2Deg;
            // Recorded as synced so that the next SyncTransforms doesn't push the body's own
            // result back into it.
            r->syncedPosition = p;
            r->syncedRotation = t.localRotation;
        } else {
            t.SetPosition(p);
            t.SetRotation(angle * Mathf::Rad2Deg);
            // Read back rather than copied from p: going through the parent's transform can round,
            // and a mismatch would push and wake the body on every step.
            r->syncedPosition = t.GetPosition();
            r->syncedRotation = t.GetRotation();
        }
    }
}

void PhysicsWorld::FlushEvents() {
    // During delivery nothing is needed, as the running loop or the end of Dispatch picks up the
    // new events.
    if (!delivering) DeliverQueued();
}

void PhysicsWorld::DeliverQueued() {
    Engine* engine = owner;
    if (!engine || delivering) return;
    delivering = true;
    // Handlers may queue more (a disabled collider ends its touches); they are delivered too.
    for (size_t i = 0; i < events.size(); ++i) {
        // A copy, because a handler may queue events and make the vector reallocate. The index
        // loop is needed for the same reason.
        Event e = events[i];
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b) continue;
        Rigidbody2D* ra = e.bodyA.Get();
        Rigidbody2D* rb = e.bodyB.Get();
        Phase phase = e.kind == Event::Kind::Enter ? Phase::Enter : Phase::Exit;
        ContactHook hook = HookOf(phase, e.trigger);
        if (e.trigger) {
            if (SideMayHandle(a, ra, hook)) DeliverTrigger(*engine, phase, a, ra, b);
            // The first side's handlers may have destroyed either collider, so both handles are
            // checked again before the second side is called.
            if (!e.a.Get() || !e.b.Get()) continue;
            if (SideMayHandle(b, rb, hook)) DeliverTrigger(*engine, phase, b, rb, a);
        } else {
            ContactData d;
            d.pointCount = e.pointCount;
            d.points[0] = e.points[0];
            d.points[1] = e.points[1];
            d.normal = e.normal;
            d.relativeVelocity = e.relativeVelocity;
            if (SideMayHandle(a, ra, hook))
                DeliverCollision(*engine, phase, MakeCollision(a, b, ra, rb, d, true), ra);
            if (!e.a.Get() || !e.b.Get()) continue;
            if (SideMayHandle(b, rb, hook))
                DeliverCollision(*engine, phase, MakeCollision(b, a, rb, ra, d, false), rb);
        }
    }
    events.clear();
    delivering = false;
}

void PhysicsWorld::Dispatch() {
    DeliverQueued();
    Engine* engine = owner;
    if (!engine) return;
    // Exits caused by stay handlers wait in the queue until the walk over the slots is done.
    delivering = true;
    for (size_t i = 0; i < pairs->SlotCount(); ++i) {
        // Walked by slot index, as handlers may change the table while the loop runs.
        ContactPair* p = &pairs->Slot(i);
        // A pair entered in step 7 gets its first stay call in step 8.
        if (!p->inUse || p->enteredStep == stepIndex || p->touching == 0) continue;
        // A pair found deaf stays so until a component or a body attachment changes somewhere.
        if (p->deafComponents == GameObject::ComponentSetChanges() && p->deafAttachments == attachments)
            continue;
        Collider2D* a = p->a;
        Collider2D* b = p->b;
        // Most pairs have no stay handler on either side; they cost a look at the flags only.
        // A side that takes no call changes nothing, so the other side sees the same pair.
        const ContactHook stay = p->trigger ? ContactHook::TriggerStay : ContactHook::CollisionStay;
        if (!SideMayHandle(a, a->rigidbody, stay) && !SideMayHandle(b, b->rigidbody, stay)) {
            p->deafComponents = GameObject::ComponentSetChanges();
            p->deafAttachments = attachments;
            continue;
        }
        if (p->trigger) {
            if (SideMayHandle(a, a->rigidbody, ContactHook::TriggerStay)) {
                DeliverTrigger(*engine, Phase::Stay, a, a->rigidbody, b);
                // The handler may have ended this pair or caused the table to move or reuse the
                // slot, so it is fetched again and compared with the colliders.
                p = &pairs->Slot(i);
                if (!p->inUse || p->a != a || p->b != b) continue;
            }
            if (SideMayHandle(b, b->rigidbody, ContactHook::TriggerStay))
                DeliverTrigger(*engine, Phase::Stay, b, b->rigidbody, a);
        } else {
            if (!p->representative) continue;
            // Read before the first handler runs, as a handler may change the bodies.
            ContactData d;
            bool read = false;
            if (SideMayHandle(a, a->rigidbody, ContactHook::CollisionStay)) {
                d = ReadContact(p->representative, a);
                read = true;
                DeliverCollision(*engine, Phase::Stay,
                                 MakeCollision(a, b, a->rigidbody, b->rigidbody, d, true), a->rigidbody);
                p = &pairs->Slot(i);
                if (!p->inUse || p->a != a || p->b != b) continue;
            }
            if (SideMayHandle(b, b->rigidbody, ContactHook::CollisionStay)) {
                // Not read yet means that a's side took no call, so no handler has run for this
                // pair. Otherwise the earlier reading serves both sides.
                if (!read) d = ReadContact(p->representative, a);
                DeliverCollision(*engine, Phase::Stay,
                                 MakeCollision(b, a, b->rigidbody, a->rigidbody, d, false), b->rigidbody);
            }
        }
    }
    // Must be reset first, or DeliverQueued would return at once.
    delivering = false;
    // Touches ended by the stay handlers.
    DeliverQueued();
}

}  // namespace engine
