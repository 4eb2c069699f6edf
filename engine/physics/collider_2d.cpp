#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/box2d_glue.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Box2D merges corners closer than half a linear slop and rejects slivers; such pieces are
// dropped here instead of tripping its assertions.
bool UsablePolygon(const Vector2* p, int n) {
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if ((p[i] - p[j]).SqrMagnitude() <= weld * weld) return false;
    float area = 0;
    for (int i = 0; i < n; ++i) area += Cross(p[i], p[(i + 1) % n]);
    return std::fabs(area) * 0.5f > 1e-5f;
}

Vector2 ScaleBy(Vector2 v, Vector2 s) { return {v.x * s.x, v.y * s.y}; }

}  // namespace

/// Gathers the pieces a collider emits as Box2D shapes.
class Collider2D::ShapeList : public ShapeSink {
public:
    struct Piece {
        bool circle = false;
        b2PolygonShape polygon;
        b2CircleShape round;
        const b2Shape* Shape() const { return circle ? static_cast<const b2Shape*>(&round) : &polygon; }
    };
    void AddPolygon(const Vector2* points, int count) override {
        if (!UsablePolygon(points, count)) {
            ++dropped;
            return;
        }
        b2Vec2 v[b2_maxPolygonVertices];
        for (int i = 0; i < count; ++i) v[i] = ToB2(points[i]);
        pieces.emplace_back();
        pieces.back().polygon.Set(v, count);
    }
    void AddCircle(Vector2 center, float radius) override {
        if (!(radius > 0.0f) || !std::isfinite(radius)) {
            ++dropped;
            return;
        }
        pieces.emplace_back();
        pieces.back().circle = true;
        pieces.back().round.m_p = ToB2(center);
        pieces.back().round.m_radius = radius;
    }
    std::vector<Piece> pieces;
    int dropped = 0;
};

// Shape lists are rebuilt whenever a collider enters the world (a pooled shell, every shot);
// one kept list spares the heap. Building never calls out, so it cannot nest.
Collider2D::ShapeList& Collider2D::FreshShapeList() {
    thread_local ShapeList list;
    list.pieces.clear();
    list.dropped = 0;
    return list;
}

Collider2D::Collider2D() {
    // Room made with the object, so that a pooled copy's first time out does not allocate in
    // the middle of a battle: a fixture or two, and the colliders to pass through (a shooter and
    // the rest of a broadside; a unit, its shells in flight).
    fixtures.reserve(2);
    ignored.reserve(12);
}

Collider2D::~Collider2D() {
    // Normally gone by OnDisable; this covers a collider freed without its calls.
    if (world) {
        Detach();
        world->RemoveCollider(this);
    }
}

void Collider2D::Describe(TypeDescriptor<Collider2D>& d) {
    d.Field("isTrigger", &Collider2D::isTriggerValue);
    d.Field("offset", &Collider2D::offsetValue);
    d.Field("friction", &Collider2D::frictionValue);
    d.Field("bounciness", &Collider2D::bouncinessValue);
}

void Collider2D::OnEnable() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w || world) return;
    w->AddCollider(this);
    Attach();
}

void Collider2D::OnDisable() {
    if (!world) return;
    PhysicsWorld* w = world;
    Detach();
    w->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    // Partners forget this collider, so their lists do not grow with every projectile.
    for (ObjectId id : ignored)
        if (auto* other = static_cast<Collider2D*>(Object::Resolve(id))) std::erase(other->ignored, GetId());
    ignored.clear();
}

void Collider2D::Attach() {
    world->NoteAttachment();
    GameObject* object = gameObject();
    Rigidbody2D* rb = object->GetComponentInParent<Rigidbody2D>();
    if (rb && rb->EnsureBody()) {
        rigidbody = rb;
        body = rb->body;
        ownsBody = false;
        rb->attached.push_back(this);
    } else {
        rigidbody = nullptr;
        staticPosition = object->transform.GetPosition();
        staticRotation = object->transform.GetRotation();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(staticPosition);
        def.angle = staticRotation * Mathf::Deg2Rad;
        body = world->Box2D().CreateBody(&def);
        ownsBody = true;
    }
    parentSeen = object->GetParent();
    BuildFixtures();
}

void Collider2D::Detach() {
    if (!body) return;
    if (world) world->NoteAttachment();
    DestroyFixtures();
    if (ownsBody) {
        world->Box2D().DestroyBody(body);
    } else if (rigidbody) {
        std::erase(rigidbody->attached, this);
        rigidbody->UpdateMass();
    }
    body = nullptr;
    rigidbody = nullptr;
    ownsBody = false;
}

void Collider2D::ForgetBody() {
    if (world) world->NoteAttachment();
    fixtures.clear();
    body = nullptr;
    rigidbody = nullptr;
    ownsBody = false;
}

bool Collider2D::ComputeFrame(ShapeFrame& out) const {
    GameObject* top = rigidbody ? rigidbody->gameObject() : gameObject();
    ShapeFrame f;
    // Walk up to the body's object, taking each step's local placement.
    for (GameObject* o = gameObject(); o != top; o = o->GetParent()) {
        if (!o) return false;
        const Transform& t = o->transform;
        f.origin = ScaleBy(f.origin, t.localScale).Rotated(t.localRotation) + t.localPosition;
        f.axisX = ScaleBy(f.axisX, t.localScale).Rotated(t.localRotation);
        f.axisY = ScaleBy(f.axisY, t.localScale).Rotated(t.localRotation);
    }
    // The body itself carries no scale, so the body object's lossy scale goes into the shape.
    Vector2 s = top->GetParent() ? top->transform.GetLossyScale() : top->transform.localScale;
    f.origin = ScaleBy(f.origin, s);
    f.axisX = ScaleBy(f.axisX, s);
    f.axisY = ScaleBy(f.axisY, s);
    out = f;
    return true;
}

bool Collider2D::MakeShapes(ShapeList& list) {
    if (!ComputeFrame(frame)) frame = ShapeFrame{};
    BuildShapes(frame, list);
    if (list.dropped == 0) return true;
    Debug::LogWarning(Debug::Format("Collider2D on '", gameObject()->Path(), "': ", list.dropped,
                                    " degenerate shape piece(s) ignored"));
    return false;
}

void Collider2D::BuildFixtures() {
    if (!body) return;
    ShapeList& list = FreshShapeList();
    MakeShapes(list);
    CreateFixtures(list);
}

void Collider2D::CreateFixtures(const ShapeList& list) {
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = frictionValue;
    def.restitution = bouncinessValue;
    def.isSensor = isTriggerValue;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const auto& piece : list.pieces) {
        def.shape = piece.Shape();
        fixtures.push_back(body->CreateFixture(&def));
    }
    if (rigidbody) rigidbody->UpdateMass();
}

void Collider2D::DestroyFixtures() {
    // Destroying a fixture ends its touches, which queues the exit calls.
    for (b2Fixture* f : fixtures) body->DestroyFixture(f);
    fixtures.clear();
}

void Collider2D::ShapeChanged() {
    if (!body) return;
    ShapeList& list = FreshShapeList();
    MakeShapes(list);
    bool same = list.pieces.size() == fixtures.size();
    for (size_t i = 0; same && i < fixtures.size(); ++i)
        same = fixtures[i]->GetType() == list.pieces[i].Shape()->GetType();
    if (!same) {
        DestroyFixtures();
        CreateFixtures(list);
        return;
    }
    // Same pieces, new outlines: reshaped in place, so touches in progress go on rather than
    // ending and beginning again (a turning child collider would otherwise flicker every step).
    for (size_t i = 0; i < fixtures.size(); ++i) {
        if (list.pieces[i].circle)
            *static_cast<b2CircleShape*>(fixtures[i]->GetShape()) = list.pieces[i].round;
        else
            *static_cast<b2PolygonShape*>(fixtures[i]->GetShape()) = list.pieces[i].polygon;
    }
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refits the broad-phase boxes
    if (rigidbody) rigidbody->UpdateMass();
}

void Collider2D::SyncIn() {
    GameObject* object = gameObject();
    if (object->GetParent() != parentSeen) {
        parentSeen = object->GetParent();
        Rigidbody2D* wanted = object->GetComponentInParent<Rigidbody2D>();
        if (wanted != rigidbody) {
            Detach();
            Attach();
            return;
        }
    }
    ShapeFrame now;
    if (!ComputeFrame(now)) {
        Detach();
        Attach();
        return;
    }
    if (!(now == frame)) ShapeChanged();
    if (ownsBody) {
        const Transform& t = object->transform;
        Vector2 p = object->GetParent() ? t.GetPosition() : t.localPosition;
        float r = object->GetParent() ? t.GetRotation() : t.localRotation;
        if (p != staticPosition || r != staticRotation) {
            staticPosition = p;
            staticRotation = r;
            body->SetTransform(ToB2(p), r * Mathf::Deg2Rad);
        }
    }
}

bool Collider2D::Ignores(const Collider2D* other) const {
    if (ignored.empty()) return false;
    ObjectId id = other->GetId();
    return std::find(ignored.begin(), ignored.end(), id) != ignored.end();
}

void Collider2D::SetIsTrigger(bool value) {
    if (isTriggerValue == value) return;
    isTriggerValue = value;
    // Rebuilt rather than flipped, so a touch in progress ends as the kind it began as.
    if (!body) return;
    DestroyFixtures();
    BuildFixtures();
}

void Collider2D::SetOffset(Vector2 value) {
    if (offsetValue == value) return;
    offsetValue = value;
    ShapeChanged();
}

void Collider2D::SetFriction(float value) {
    frictionValue = value;
    for (b2Fixture* f : fixtures) f->SetFriction(value);
}

void Collider2D::SetBounciness(float value) {
    bouncinessValue = value;
    for (b2Fixture* f : fixtures) f->SetRestitution(value);
}

Rect Collider2D::bounds() const {
    if (fixtures.empty()) return {};
    b2AABB box{b2Vec2(0, 0), b2Vec2(0, 0)};
    bool first = true;
    for (b2Fixture* f : fixtures) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB a;
            shape->ComputeAABB(&a, body->GetTransform(), child);
            if (first)
                box = a;
            else
                box.Combine(a);
            first = false;
        }
    }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return world && world->AreTouching(this, other);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    for (b2Fixture* f : fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

}  // namespace engine
