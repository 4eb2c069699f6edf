#pragma once

#include "engine/core/math.h"

namespace engine {

class Camera;
class GameObject;
class PointerHandler;

/// Routes pointers to the interface before the battlefield sees them. Each pointer that goes
/// down is tested against the interface from the top: overlay canvases (highest sortingOrder
/// first), then, in the topmost camera whose viewport holds the point, that camera's canvases and
/// the world-space canvases. The first element hit that is a raycast target (or a control) and
/// not under a group that lets pointers through claims the pointer: Input marks it claimed, so the
/// battlefield ignores it. The down goes to the first control on that element or above it; that
/// pointer's drags and up follow to the same control, and a click when the up lands on it again.
class EventSystem {
public:
    /// Starts a frame: Input::BeginFrame, lays out every canvas, routes the frame's pointer events.
    /// The window loop (or a test) calls it before Engine::Step.
    static void BeginFrame(float realDeltaSeconds = 0.02f);
    /// Routes the pointer events of the current input frame (BeginFrame calls it).
    static void ProcessPointers();
    /// The topmost interface element under a screen point that stops pointers, and the camera it
    /// was seen through (nullptr for screen-space canvases); nullptr when the point is free.
    static GameObject* Raycast(Vector2 screen, Camera** camera = nullptr);
    static bool IsPointerOverUI(Vector2 screen) { return Raycast(screen) != nullptr; }
    /// The control holding a pointer, or nullptr.
    static PointerHandler* PressedHandler(int pointerId);
    /// Forgets every held pointer (tests, a new world).
    static void Reset();
};

}  // namespace engine
