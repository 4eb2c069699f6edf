#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen (or the mouse acting as one while its left button is down).
struct Touch {
    /// Small whole numbers from 0 for fingers, the smallest free one first; the mouse is -1.
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // pixels moved this frame
    Vector2 pressPosition;  // where it went down
    TouchPhase phase = TouchPhase::Began;
    /// The press began on the interface: the battlefield must ignore this pointer.
    bool claimed = false;
    bool isMouse = false;
};

/// A change of one pointer during the frame, in the order it happened.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int pointerId = 0;
    Vector2 position;
};

/// The input state of the current frame: keys, axes, mouse, fingers and game controllers. A
/// backend (the SDL event pump, or a test) feeds events at any time; BeginFrame applies them, so
/// the "went down this frame" answers hold for exactly one frame. With no backend (headless)
/// nothing is ever held.
class Input {
public:
    static constexpr int MousePointerId = -1;

    // ---- queries ----
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    /// "Horizontal" (A/D, arrows, first controller's left stick), "Vertical" (W/S, arrows, stick),
    /// "Mouse ScrollWheel". Smoothed towards the keys' target in real time; values in [-1, 1].
    static float GetAxis(std::string_view name);
    /// The same without smoothing: -1, 0 or 1 from keys, the stick's value beyond its dead zone.
    static float GetAxisRaw(std::string_view name);

    /// Mouse buttons: 0 left, 1 right, 2 middle. Raw state, whether the interface took the press.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();
    /// The current (or just ended) left-button press began on the interface.
    static bool MouseClaimed();
    /// The left-button queries as the battlefield sees them: false while the press belongs to
    /// the interface.
    static bool GetWorldMouseButton(int button);
    static bool GetWorldMouseButtonDown(int button);
    static bool GetWorldMouseButtonUp(int button);

    /// Fingers, the mouse's left-button press included as finger -1. Ended fingers stay for the
    /// frame they ended in.
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();
    /// The fingers the interface did not take.
    static std::vector<Touch> WorldTouches();
    static bool IsPointerClaimed(int pointerId);
    /// What happened to the pointers this frame, in order (the interface routes these).
    static const std::vector<PointerEvent>& FramePointerEvents();

    static int gamepadCount();
    static bool GetGamepadButton(int pad, GamepadButton button);
    static bool GetGamepadButtonDown(int pad, GamepadButton button);
    static bool GetGamepadButtonUp(int pad, GamepadButton button);
    /// Sticks in [-1, 1] with y up; triggers in [0, 1].
    static float GetGamepadAxis(int pad, GamepadAxis axis);

    // ---- feeding (the platform backend and tests) ----
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void MoveMouse(Vector2 screen);
    static void PressMouseButton(int button, Vector2 screen);
    static void ReleaseMouseButton(int button, Vector2 screen);
    static void ScrollMouse(Vector2 delta);
    /// deviceFinger is the backend's own finger identity; the finger gets a small fingerId.
    static void PressFinger(int64_t deviceFinger, Vector2 screen);
    static void MoveFinger(int64_t deviceFinger, Vector2 screen);
    static void ReleaseFinger(int64_t deviceFinger, Vector2 screen);
    static void ConnectGamepad(int pad);
    static void DisconnectGamepad(int pad);
    static void PressGamepadButton(int pad, GamepadButton button);
    static void ReleaseGamepadButton(int pad, GamepadButton button);
    static void MoveGamepadAxis(int pad, GamepadAxis axis, float value);
    /// Lets go of everything held (the window lost focus): releases count as this frame's.
    static void ReleaseAll();

    /// Starts a frame: clears last frame's edges, applies the queued events and eases the axes
    /// by the given real seconds. The window loop calls it (through EventSystem::BeginFrame).
    static void BeginFrame(float realDeltaSeconds = 0.02f);
    /// Marks a pointer as taken by the interface (the event system does this).
    static void SetPointerClaimed(int pointerId, bool claimed);
    /// Forgets all state and queued events (tests, and a new world).
    static void Reset();
};

}  // namespace engine
