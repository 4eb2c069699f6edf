/*
 * Routes pointer events to interface handlers. BeginFrame refreshes input, lays out the canvases
 * and then processes the frame's events. A press is raycast through the canvases and recorded per
 * pointer id; later moves and the release go to the recorded handler, wherever the pointer is by
 * then. A drag can be handed over to a scrolling ancestor on the way. The table of held pointers
 * is shared by all calls and lasts between frames.
 */
#include "engine/ui/event_system.h"

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct Held {
    // Empty when the press hit nothing or its handler refused it; the pointer is tracked all the
    // same.
    Ref<PointerHandler> handler;
    Ref<Camera> camera;
    // Stays at the original press point, even when a drag changes handler.
    Vector2 pressPosition;
    Vector2 lastPosition;
};

std::map<int, Held>& held() {
    static std::map<int, Held> h;
    return h;
}

// Either an enabled graphic marked as raycast target or an enabled handler makes an object solid
// to pointers.
bool StopsPointers(GameObject* o) {
    for (auto& c : o->Components()) {
        if (!c->IsEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) return true;
        if (dynamic_cast<PointerHandler*>(c.get())) return true;
    }
    return false;
}

// Children draw over their parent and later siblings over earlier ones, so the topmost hit is
// found by visiting the last child first and a parent after its children.
GameObject* HitInTree(GameObject* o, Vector2 world) {
    // An inactive object hides its whole subtree from pointers.
    if (!o->IsActiveInHierarchy()) return nullptr;
    // Children are tried before the parent's own rectangle is tested, so a child that sticks out
    // of its parent can still be hit.
    for (size_t i = o->ChildCount(); i-- > 0;)
        if (GameObject* hit = HitInTree(o->GetChild(i), world)) return hit;
    RectTransform* r = o->GetComponent<RectTransform>();
    if (!r || !StopsPointers(o) || !CanvasGroup::BlocksRaycastsAt(o)) return nullptr;
    // Brings the layout up to date before the point is converted, since the conversion depends on
    // the object's transform.
    r->ApplyLayoutUpwards();
    Vector2 local = o->transform.InverseTransformPoint(world);
    return r->rect().Contains(local) ? o : nullptr;
}

// Walks up from the hit object to the nearest enabled handler, so pressing a label inside a button
// reaches the button.
PointerHandler* HandlerFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->GetParent())
        for (auto& c : o->Components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->IsEnabled()) return h;
    return nullptr;
}

PointerEventData MakeEvent(int id, Vector2 position, const Held& h) {
    PointerEventData e;
    e.pointerId = id;
    e.position = position;
    e.pressPosition = h.pressPosition;
    // Measured from the last recorded position, so the event must be built before that position is
    // updated.
    e.delta = position - h.lastPosition;
    e.camera = h.camera.Get();
    return e;
}

void PassDragToScrollingParent(const PointerEvent& ev, Held& h) {
    // A few pixels of wobble on a tap are not a drag.
    constexpr float dragThreshold = 10.0f;
    PointerHandler* handler = h.handler.Get();
    if (!handler || handler->TakesDragsFromChildren()) return;
    const Vector2 moved = ev.position - h.pressPosition;
    // Compares squares to avoid a root: a move of (6, 8) gives 36 + 64 = 100, which reaches the
    // threshold and counts as a drag.
    if (moved.x * moved.x + moved.y * moved.y < dragThreshold * dragThreshold) return;
    for (GameObject* o = handler->gameObject()->GetParent(); o; o = o->GetParent())
        for (PointerHandler* p : o->GetComponents<PointerHandler>())
            if (p->TakesDragsFromChildren() && p->AcceptsPointer()) {
                PointerEventData up = MakeEvent(ev.pointerId, ev.position, h);
                // The first handler is released before the handover. It gets no click later,
                // because the release is matched against the new handler. The new one receives
                // drags without a press of its own.
                handler->OnPointerUp(up);
                h.handler = p;
                return;
            }
}

}  // namespace

// Searches in three passes, each from the highest sorting order down: overlays, then canvases of
// the camera under the point, then world-space canvases.
GameObject* EventSystem::Raycast(Vector2 screen, Camera** cameraOut) {
    if (cameraOut) *cameraOut = nullptr;
    std::vector<Canvas*> roots = Canvas::RootCanvases();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* c = *it;
        // A camera canvas with no camera set is treated as an overlay, just as pixelRect gives it
        // the whole screen.
        if (c->renderMode != Canvas::RenderMode::ScreenSpaceOverlay &&
            !(c->renderMode == Canvas::RenderMode::ScreenSpaceCamera && !c->worldCamera))
            continue;
        if (GameObject* hit = HitInTree(c->gameObject(), screen)) return hit;
    }
    Camera* cam = Camera::AtScreenPoint(screen);
    if (!cam) return nullptr;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* c = *it;
        if (c->renderMode != Canvas::RenderMode::ScreenSpaceCamera || c->worldCamera.Get() != cam) continue;
        if (GameObject* hit = HitInTree(c->gameObject(), screen)) return hit;
    }
    // Only world-space canvases need the converted point; the earlier passes test screen pixels
    // directly.
    Vector2 world = cam->ScreenToWorldPoint(screen);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* c = *it;
        if (c->renderMode != Canvas::RenderMode::WorldSpace) continue;
        if (c->worldCamera && c->worldCamera.Get() != cam) continue;
        if (GameObject* hit = HitInTree(c->gameObject(), world)) {
            // Reported for world-space hits only; for other hits the caller gets null.
            if (cameraOut) *cameraOut = cam;
            return hit;
        }
    }
    return nullptr;
}

void EventSystem::ProcessPointers() {
    for (const PointerEvent& ev : Input::FramePointerEvents()) {
        switch (ev.kind) {
            case PointerEvent::Kind::Down: {
                Camera* cam = nullptr;
                GameObject* hit = Raycast(ev.position, &cam);
                // A hit claims the pointer even when no handler takes it, as with a plain
                // raycast-target graphic.
                Input::SetPointerClaimed(ev.pointerId, hit != nullptr);
                Held h;
                h.camera = cam;
                h.pressPosition = h.lastPosition = ev.position;
                PointerHandler* handler = hit ? HandlerFor(hit) : nullptr;
                if (handler && handler->AcceptsPointer()) h.handler = handler;
                // Recorded before the handler is called, so PressedHandler already answers for
                // this pointer inside OnPointerDown.
                held()[ev.pointerId] = h;
                if (handler && handler->AcceptsPointer()) {
                    PointerEventData e = MakeEvent(ev.pointerId, ev.position, h);
                    handler->OnPointerDown(e);
                }
                break;
            }
            case PointerEvent::Kind::Move: {
                auto it = held().find(ev.pointerId);
                // Moves without a recorded press, such as a hovering mouse, are ignored.
                if (it == held().end()) break;
                // Runs first, so the move that crosses the threshold is already delivered to the
                // new handler.
                PassDragToScrollingParent(ev, it->second);
                PointerEventData e = MakeEvent(ev.pointerId, ev.position, it->second);
                it->second.lastPosition = ev.position;
                if (PointerHandler* h = it->second.handler.Get(); h && h->IsActiveAndEnabled()) h->OnDrag(e);
                break;
            }
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel: {
                auto it = held().find(ev.pointerId);
                if (it == held().end()) break;
                // Copied out and erased before any callback, so the pointer no longer counts as
                // held while they run.
                Held h = it->second;
                held().erase(it);
                PointerHandler* handler = h.handler.Get();
                if (!handler || !handler->IsActiveAndEnabled()) break;
                PointerEventData e = MakeEvent(ev.pointerId, ev.position, h);
                handler->OnPointerUp(e);
                // A cancelled pointer gets OnPointerUp but no click.
                if (ev.kind == PointerEvent::Kind::Up) {
                    GameObject* hit = Raycast(ev.position);
                    // A click needs the release to lead to the same handler as the press. Its
                    // state is tested again because OnPointerUp may have disabled it.
                    if (hit && HandlerFor(hit) == handler && handler->IsActiveAndEnabled())
                        handler->OnPointerClick(e);
                }
                break;
            }
        }
    }
}

void EventSystem::BeginFrame(float dt) {
    Input::BeginFrame(dt);
    // Layout comes before the pointers, so hits are tested against this frame's rectangles.
    Canvas::UpdateAll();
    ProcessPointers();
}

// Null both for a pointer that is not held and for one held without a handler.
PointerHandler* EventSystem::PressedHandler(int id) {
    auto it = held().find(id);
    return it == held().end() ? nullptr : it->second.handler.Get();
}

// Drops the presses without sending OnPointerUp; later moves and releases of those pointers are
// ignored.
void EventSystem::Reset() { held().clear(); }

}  // namespace engine
