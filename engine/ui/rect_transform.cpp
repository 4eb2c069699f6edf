/*
 * Computes interface rectangles from anchors, pivot and offsets, and writes the resulting
 * positions into the objects' transforms. Sizes are worked out on demand by recursing up the
 * parents to a root, whose size comes from its canvas or its own sizeDelta. Transforms hold only
 * what was last written, so the methods that convert to or from world space call
 * ApplyLayoutUpwards first.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// The canvas that drives a layout root, when the root is a root canvas.
Canvas* DrivingCanvas(const RectTransform& r) {
    Canvas* c = r.gameObject()->GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject()->GetParent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas(bool root) const {
    Canvas* found = nullptr;
    // For the root canvas the walk goes on to the top and the last canvas found wins; otherwise
    // the first one found is returned.
    for (GameObject* o = gameObject(); o; o = o->GetParent())
        if (Canvas* c = o->GetComponent<Canvas>()) {
            if (!root) return c;
            found = c;
        }
    return found;
}

Vector2 RectTransform::size() const {
    RectTransform* parent = parentRect();
    if (!parent) {
        if (Canvas* c = DrivingCanvas(*this)) return c->RootSize(*this);
        return sizeDelta;
    }
    // With anchors 0 and 1 in a parent 800 wide, a sizeDelta of -20 gives 780; with equal anchors
    // the parent drops out.
    return Mul(anchorMax - anchorMin, parent->size()) + sizeDelta;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition + Mul(sizeDelta, Vector2{1, 1} - pivot); }

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, sizeDelta
// 100 and position 0, setting -40 is a change of 10: the size becomes 90 and the position 5, so
// the corners sit at -40 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - offsetMin();
    sizeDelta -= change;
    anchoredPosition += Mul(change, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - offsetMax();
    sizeDelta += change;
    // Growing by the change pushes the lower-left corner back by pivot times the change; this
    // shift cancels it.
    anchoredPosition += Mul(change, pivot);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

// Solves size() for sizeDelta against the parent's present size, so a stretched element still
// changes when its parent does later.
void RectTransform::SetSize(Vector2 s) {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->size() : Vector2{};
    sizeDelta = s - Mul(anchorMax - anchorMin, parentSize);
}

Vector2 RectTransform::LayoutPosition() const {
    RectTransform* parent = parentRect();
    // A root has no anchors to resolve, so its current position is returned unchanged.
    if (!parent) return gameObject()->transform.localPosition;
    Rect pr = parent->rect();
    Vector2 lo{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    Vector2 hi{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    // The anchor point lies between the anchors at the pivot's fraction. In a parent spanning -400
    // to 400 with anchors 0 and 1 and pivot 0.5, it is 0, and anchoredPosition is added to that.
    return lo + Mul(hi - lo, pivot) + anchoredPosition;
}

void RectTransform::ApplyLayoutUpwards() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    // The chain was gathered from the element upwards and is walked backwards, so the canvas
    // drives its root before the positions that depend on the root's size are computed.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        RectTransform* r = *it;
        if (!r->parentRect()) {
            if (Canvas* c = DrivingCanvas(*r)) c->DriveRoot(*r);
        } else {
            r->gameObject()->transform.localPosition = r->LayoutPosition();
        }
    }
}

void RectTransform::GetWorldCorners(Vector2 out[4]) {
    ApplyLayoutUpwards();
    Rect r = rect();
    const Transform& t = gameObject()->transform;
    out[0] = t.TransformPoint({r.x, r.y});
    out[1] = t.TransformPoint({r.x + r.width, r.y});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height});
    out[3] = t.TransformPoint({r.x, r.y + r.height});
}

Vector2 RectTransform::GetPosition() {
    ApplyLayoutUpwards();
    return gameObject()->transform.GetPosition();
}

void RectTransform::SetPosition(Vector2 world) {
    // The parents' transforms must be current before the world point is taken into the parent's
    // space.
    ApplyLayoutUpwards();
    Transform& t = gameObject()->transform;
    if (!parentRect()) {
        t.SetPosition(world);
        return;
    }
    Vector2 wanted = t.parent() ? t.parent()->InverseTransformPoint(world) : world;
    // LayoutPosition adds anchoredPosition unscaled, so adding the remaining distance lands the
    // pivot exactly on the target.
    anchoredPosition += wanted - LayoutPosition();
    t.localPosition = LayoutPosition();
}

bool RectTransform::ScreenToLocal(Vector2 screen, Vector2& local) {
    Canvas* c = GetCanvas();
    Vector2 world = screen;
    // On a screen-space canvas, or with no canvas at all, the screen point already serves as the
    // world point. Otherwise the canvas's event camera is preferred, then whichever camera is
    // found at that point.
    if (c && !c->IsScreenSpace()) {
        Camera* cam = c->EventCamera();
        if (!cam) cam = Camera::AtScreenPoint(screen);
        if (!cam) return false;
        world = cam->ScreenToWorldPoint(screen);
    }
    ApplyLayoutUpwards();
    local = gameObject()->transform.InverseTransformPoint(world);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) {
    Vector2 local;
    // Both the converted point and rect() are relative to the pivot, so they compare directly.
    return ScreenToLocal(screen, local) && rect().Contains(local);
}

void RectTransform::Describe(TypeDescriptor<RectTransform>& d) {
    d.Field("anchorMin", &RectTransform::anchorMin);
    d.Field("anchorMax", &RectTransform::anchorMax);
    d.Field("pivot", &RectTransform::pivot);
    d.Field("anchoredPosition", &RectTransform::anchoredPosition);
    d.Field("sizeDelta", &RectTransform::sizeDelta);
}

REGISTER_COMPONENT(RectTransform);

}  // namespace engine
