#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class b2World;
class b2Contact;

namespace engine {

class Collider2D;
class Engine;
class Rigidbody2D;

/// The 2D physics world (top-down, no gravity) over Box2D. The engine steps it after every
/// FixedUpdate; game code uses Rigidbody2D, the colliders and Physics2D rather than this class.
class PhysicsWorld {
public:
    /// Made by the engine, which must be the current one.
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the running engine, or nullptr.
    static PhysicsWorld* Current();

    /// One physics step: pushes moved transforms into bodies, steps, pulls them back, then
    /// delivers the queued contacts and triggers to the components of both objects.
    void Step(float dt);
    /// Pushes transforms moved by code into the bodies and colliders.
    void SyncTransforms();
    /// Delivers queued exit calls now (the engine calls it while destroyed objects still exist).
    void FlushEvents();

    int velocityIterations = 8;
    int positionIterations = 3;

    b2World& Box2D() { return *world; }
    size_t BodyCount() const { return bodies.size(); }
    size_t ColliderCount() const { return colliders.size(); }
    /// Pairs of colliders touching now.
    size_t TouchingPairCount() const;

    // Used by the physics components; not for game code.
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    bool AreTouching(const Collider2D* a, const Collider2D* b) const;
    /// A collider joined or left a body, so contact calls may go to other objects now.
    void NoteAttachment() { ++attachments; }
    /// A body was given a move or turn for the next step.
    void NoteMoveTarget() { movesPending = true; }

private:
    class Listener;
    class Filter;
    struct Pairs;
    struct Event;

    void OnBegin(b2Contact* contact);
    void OnEnd(b2Contact* contact);
    void SyncOut();
    void Dispatch();
    void DeliverQueued();

    Engine* owner;  // the engine that made this world; its objects get the calls
    std::unique_ptr<b2World> world;
    std::unique_ptr<Listener> listener;
    std::unique_ptr<Filter> filter;
    std::unique_ptr<Pairs> pairs;
    std::vector<Event> events;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    uint32_t nextSerial = 1;
    int64_t stepIndex = 0;
    float lastDt = 0.02f;
    bool delivering = false;
    bool movesPending = false;
    uint32_t attachments = 1;
};

}  // namespace engine
