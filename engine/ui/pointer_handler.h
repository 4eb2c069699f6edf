#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// What a control learns about one pointer (a finger, or the mouse as finger -1).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 pressPosition;  // where it went down
    Vector2 delta;          // since the last event of this pointer
    /// The camera the pointer came through (for world-space canvases), or nullptr.
    Camera* camera = nullptr;
};

/// Base of interface controls that take pointers. The event system sends a pointer's down to the
/// first handler on the topmost hit element or above it, then that pointer's drags and its up to
/// the same handler, and a click when the up lands on it again.
class PointerHandler : public Component {
public:
    /// Whether the handler takes pointers now (a disabled control does not).
    virtual bool AcceptsPointer() const { return IsActiveAndEnabled(); }
    /// A scrolling view answers true: a pointer pressed on a control inside it and then moved
    /// past the drag threshold is taken from that control (which gets its up, and no click) and
    /// dragged on by the view.
    virtual bool TakesDragsFromChildren() const { return false; }
    virtual void OnPointerDown(PointerEventData& e) {}
    virtual void OnDrag(PointerEventData& e) {}
    virtual void OnPointerUp(PointerEventData& e) {}
    virtual void OnPointerClick(PointerEventData& e) {}
};

}  // namespace engine
