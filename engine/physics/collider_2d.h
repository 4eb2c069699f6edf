#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// A 2D affine map from a collider's own axes into its body's axes.
struct ShapeFrame {
    Vector2 origin;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
    bool operator==(const ShapeFrame&) const = default;
};

/// Receives the convex pieces of a collider, in body coordinates.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    /// A convex polygon of 3 to 8 points in either winding.
    virtual void AddPolygon(const Vector2* points, int count) = 0;
    virtual void AddCircle(Vector2 center, float radius) = 0;
};

/// Base of the 2D collider shapes. A collider belongs to the nearest Rigidbody2D on its object or
/// its ancestors; without one it is a static obstacle. Solid colliders block each other and call
/// OnCollision*2D; a trigger blocks nothing and calls OnTrigger*2D. Both calls go to the
/// colliders' objects (and to the body's object when that is another one), after the step.
/// A disabled collider is out of the world; its touches end with an exit call.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;
    static void Describe(TypeDescriptor<Collider2D>& d);

    bool isTrigger() const { return isTriggerValue; }
    void SetIsTrigger(bool value);
    /// Shift of the shape from the object's origin, in the object's own axes.
    Vector2 offset() const { return offsetValue; }
    void SetOffset(Vector2 value);
    /// Surface friction (0: ice) and bounciness (0: none, 1: elastic).
    float friction() const { return frictionValue; }
    void SetFriction(float value);
    float bounciness() const { return bouncinessValue; }
    void SetBounciness(float value);

    /// The body this collider moves with, or nullptr for a static collider (or one not in the world).
    Rigidbody2D* attachedRigidbody() const { return rigidbody; }
    /// World-space box around the collider (empty when the collider is not in the world).
    Rect bounds() const;
    /// Whether this collider is in contact with another one now (as of the last step).
    bool IsTouching(const Collider2D* other) const;
    /// Whether a world point lies inside the collider.
    bool OverlapPoint(Vector2 point) const;
    /// Makes room to pass through n colliders (Physics2D::IgnoreCollision) without allocating.
    void ReserveIgnored(size_t n) { ignored.reserve(n); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Emits the collider's convex pieces; `frame` maps the collider's own axes (offset not yet
    /// applied) to body coordinates.
    virtual void BuildShapes(const ShapeFrame& frame, ShapeSink& sink) const = 0;
    /// Subclasses call this when their shape values change.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class Physics2D;
    class ShapeList;
    static ShapeList& FreshShapeList();

    bool InWorld() const { return world != nullptr; }
    void Attach();
    void Detach();
    /// Forgets the fixtures its body destroyed together with itself.
    void ForgetBody();
    /// The current pieces; false (with a warning) when some were unusable.
    bool MakeShapes(ShapeList& list);
    void BuildFixtures();
    void CreateFixtures(const ShapeList& list);
    void DestroyFixtures();
    /// Collider axes to body axes; false when the body's object is no longer an ancestor.
    bool ComputeFrame(ShapeFrame& out) const;
    /// Called before each step: follows code moves, reparenting and scale changes.
    void SyncIn();
    bool Ignores(const Collider2D* other) const;

    // What the step-by-step sync reads first, next to the component's own fields.
    b2Body* body = nullptr;  // the rigidbody's, or its own static one
    Rigidbody2D* rigidbody = nullptr;
    GameObject* parentSeen = nullptr;
    ShapeFrame frame;
    bool ownsBody = false;
    float staticRotation = 0.0f;
    Vector2 staticPosition;
    uint32_t serial = 0;  // stable number within the world, for contact pairs

    bool isTriggerValue = false;
    Vector2 offsetValue;
    float frictionValue = 0.4f;
    float bouncinessValue = 0.0f;

    PhysicsWorld* world = nullptr;  // set while the collider is in the world
    std::vector<b2Fixture*> fixtures;
    int worldIndex = -1;
    std::vector<ObjectId> ignored;  // colliders this one passes through
};

}  // namespace engine
