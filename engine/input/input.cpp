/*
 * Turns a queue of raw device events into per-frame input state that the static queries read. The
 * feeding calls only append to the queue; BeginFrame clears the last frame's edges, applies the
 * queued events in order through Apply, then eases the keyboard axes. Mouse left presses and
 * fingers share one touch list and one pointer event list, through PointerDown, PointerMove and
 * PointerUp. All of it lives in a single State reached through S(), with no lock, so feeding,
 * BeginFrame and queries belong on one thread.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr size_t KeyCount = size_t(KeyCode::Count);
constexpr size_t PadButtonCount = size_t(GamepadButton::Count);
constexpr float AxisSpeed = 3.0f;       // per second, towards a held key's value and back to rest
constexpr float StickDeadZone = 0.19f;  // stick noise below this reads as rest

// One event waiting for BeginFrame. The fields are shared between types, so their meaning depends
// on type, and Apply must read them the way the feeding call packed them.
struct Queued {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        Scroll,
        FingerDown,
        FingerMove,
        FingerUp,
        PadConnect,
        PadDisconnect,
        PadDown,
        PadUp,
        PadAxis,
        ReleaseAll
    };
    Queued(Type t, int c = 0, int64_t f = 0, Vector2 p = {}, float v = 0.0f)
        : type(t), code(c), finger(f), position(p), value(v) {}
    Type type;
    // The key, the mouse button or the pad number.
    int code;
    // The device's finger identity; for PadAxis, the axis index instead.
    int64_t finger;
    // A screen point, or for Scroll the wheel delta.
    Vector2 position;
    // The axis value; for PadDown and PadUp, the button index stored as a float.
    float value;
};

struct Pad {
    std::bitset<PadButtonCount> held, down, up;
    float axes[size_t(GamepadAxis::Count)] = {};
};

// Held bits last across frames, while down and up bits are edges that BeginFrame clears. A key
// pressed and released within one frame has both edges set and its held bit clear, so a quick tap
// is still seen.
struct State {
    std::bitset<KeyCount> held, down, up;
    std::vector<Queued> queue;
    Vector2 mouse;
    Vector2 scroll;
    bool mousePresent = false;
    bool mouseHeld[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
    // Outlives the mouse's touch: it stays set after the release and is cleared by the next left
    // press, so the release edge can still be recognised as claimed.
    bool mouseClaimed = false;
    std::vector<Touch> touches;
    std::map<int64_t, int> fingers;  // device finger -> fingerId, while down
    std::vector<PointerEvent> events;
    std::map<int, Pad> pads;
    float smoothH = 0.0f, smoothV = 0.0f;
};

// Built on first use, so it is ready even for a call made during static initialisation.
State& S() {
    static State s;
    return s;
}

bool Held(KeyCode k) { return S().held[size_t(k)]; }

// Skips finished touches, which stay listed until the next BeginFrame. After press, release, press
// of the mouse in one frame the list holds two entries with id -1, and this finds the live one.
Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

// Finished touches still count as used, so an id is not reused within the frame it ended in. With
// touch 0 just ended and 1 live, a new finger gets 2; a frame later it would get 0.
int FreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = std::any_of(S().touches.begin(), S().touches.end(),
                                [&](const Touch& t) { return t.fingerId == id; });
        if (!used) return id;
    }
}

void PointerDown(int id, Vector2 p, bool isMouse) {
    Touch t;
    t.fingerId = id;
    t.position = t.pressPosition = p;
    t.phase = TouchPhase::Began;
    t.isMouse = isMouse;
    S().touches.push_back(t);
    S().events.push_back({PointerEvent::Kind::Down, id, p});
}

// Deltas add up over the frame: moves from x 10 to 14 to 20 leave a delta of 10 but two Move
// events. A touch that began this frame stays Began, since only Stationary turns into Moved.
void PointerMove(int id, Vector2 p) {
    Touch* t = FindTouch(id);
    if (!t) return;
    t->deltaPosition += p - t->position;
    t->position = p;
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    S().events.push_back({PointerEvent::Kind::Move, id, p});
}

// The touch is only marked here, not erased, so queries can see its end for the rest of the frame.
// An id without a live touch is ignored.
void PointerUp(int id, Vector2 p, bool cancel) {
    Touch* t = FindTouch(id);
    if (!t) return;
    t->deltaPosition += p - t->position;
    t->position = p;
    t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    S().events.push_back({cancel ? PointerEvent::Kind::Cancel : PointerEvent::Kind::Up, id, p});
}

void Apply(const Queued& q) {
    State& s = S();
    using T = Queued::Type;
    switch (q.type) {
        case T::KeyDown:
            // Repeated downs for a held key are dropped, so keyboard auto-repeat does not raise
            // the down edge again.
            if (!s.held[size_t(q.code)]) {
                s.held[size_t(q.code)] = true;
                s.down[size_t(q.code)] = true;
            }
            break;
        case T::KeyUp:
            if (s.held[size_t(q.code)]) {
                s.held[size_t(q.code)] = false;
                s.up[size_t(q.code)] = true;
            }
            break;
        case T::MouseMove:
            s.mousePresent = true;
            s.mouse = q.position;
            if (s.mouseHeld[0]) PointerMove(Input::MousePointerId, q.position);
            break;
        case T::MouseDown:
            s.mousePresent = true;
            s.mouse = q.position;
            if (q.code < 0 || q.code > 2 || s.mouseHeld[q.code]) break;
            s.mouseHeld[q.code] = s.mouseDown[q.code] = true;
            if (q.code == 0) {
                // A new press starts unclaimed, whatever became of the previous one;
                // SetPointerClaimed may mark it afterwards.
                s.mouseClaimed = false;
                PointerDown(Input::MousePointerId, q.position, true);
            }
            break;
        case T::MouseUp:
            s.mouse = q.position;
            if (q.code < 0 || q.code > 2 || !s.mouseHeld[q.code]) break;
            s.mouseHeld[q.code] = false;
            s.mouseUp[q.code] = true;
            if (q.code == 0) PointerUp(Input::MousePointerId, q.position, false);
            break;
        case T::Scroll:
            s.scroll += q.position;
            break;
        case T::FingerDown: {
            // A second down for a finger already tracked would give it another id and leave the
            // first touch without a way to end.
            if (s.fingers.count(q.finger)) break;
            int id = FreeFingerId();
            s.fingers[q.finger] = id;
            PointerDown(id, q.position, false);
            break;
        }
        case T::FingerMove: {
            auto it = s.fingers.find(q.finger);
            if (it != s.fingers.end()) PointerMove(it->second, q.position);
            break;
        }
        case T::FingerUp: {
            auto it = s.fingers.find(q.finger);
            if (it == s.fingers.end()) break;
            PointerUp(it->second, q.position, false);
            // Forgetting the device finger here lets the same identity press again later as a new
            // touch.
            s.fingers.erase(it);
            break;
        }
        case T::PadConnect:
            // Indexing creates an empty pad if there is none and leaves an existing one as it is.
            s.pads[q.code];
            break;
        case T::PadDisconnect:
            s.pads.erase(q.code);
            break;
        case T::PadDown: {
            auto it = s.pads.find(q.code);
            // A button or axis event from an unknown pad adds that pad, so a connect event need
            // not come first.
            if (it == s.pads.end()) it = s.pads.emplace(q.code, Pad{}).first;
            size_t b = size_t(q.value);
            if (!it->second.held[b]) it->second.held[b] = it->second.down[b] = true;
            break;
        }
        case T::PadUp: {
            auto it = s.pads.find(q.code);
            size_t b = size_t(q.value);
            if (it != s.pads.end() && it->second.held[b]) {
                it->second.held[b] = false;
                it->second.up[b] = true;
            }
            break;
        }
        case T::PadAxis: {
            auto it = s.pads.find(q.code);
            if (it == s.pads.end()) it = s.pads.emplace(q.code, Pad{}).first;
            it->second.axes[size_t(q.finger)] = q.value;
            break;
        }
        case T::ReleaseAll: {
            for (size_t k = 0; k < KeyCount; ++k)
                if (s.held[k]) {
                    s.held[k] = false;
                    s.up[k] = true;
                }
            for (int b = 0; b < 3; ++b)
                if (s.mouseHeld[b]) {
                    s.mouseHeld[b] = false;
                    s.mouseUp[b] = true;
                }
            // Live pointers, the mouse included, end as Canceled rather than Ended, at their own
            // last position so the delta does not change. The mouse button still reports its up
            // edge above.
            std::vector<int> live;
            for (auto& t : s.touches)
                if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
                    live.push_back(t.fingerId);
            for (int id : live) PointerUp(id, FindTouch(id)->position, true);
            // Later moves and releases of these fingers find no entry and are ignored until they
            // press again.
            s.fingers.clear();
            for (auto& [i, pad] : s.pads) {
                // Merged rather than assigned, so buttons already released earlier in the frame
                // keep their up edge.
                pad.up |= pad.held;
                pad.held.reset();
                std::fill(std::begin(pad.axes), std::end(pad.axes), 0.0f);
            }
            break;
        }
    }
}

void Push(Queued q) { S().queue.push_back(q); }

// Opposite keys cancel out: D and A together give 1 - 1 = 0. D with the right arrow still gives 1,
// because the pair is joined by "or" before subtracting.
float KeyTarget(std::string_view axis) {
    if (axis == "Horizontal")
        return float((Held(KeyCode::D) || Held(KeyCode::RightArrow)) -
                     (Held(KeyCode::A) || Held(KeyCode::LeftArrow)));
    if (axis == "Vertical")
        return float((Held(KeyCode::W) || Held(KeyCode::UpArrow)) -
                     (Held(KeyCode::S) || Held(KeyCode::DownArrow)));
    return 0.0f;
}

float StickValue(std::string_view axis) {
    auto& pads = S().pads;
    if (pads.empty()) return 0.0f;
    // The map is ordered by pad number, so the lowest connected number drives the named axes.
    const Pad& p = pads.begin()->second;
    float v = 0.0f;
    if (axis == "Horizontal") {
        v = p.axes[size_t(GamepadAxis::LeftX)];
        // The D-pad overrides the stick. The order of the tests settles opposite presses: right
        // wins over left, and up over down.
        if (p.held[size_t(GamepadButton::DPadLeft)]) v = -1;
        if (p.held[size_t(GamepadButton::DPadRight)]) v = 1;
    } else if (axis == "Vertical") {
        v = p.axes[size_t(GamepadAxis::LeftY)];
        if (p.held[size_t(GamepadButton::DPadDown)]) v = -1;
        if (p.held[size_t(GamepadButton::DPadUp)]) v = 1;
    }
    // The dead zone cuts without rescaling: 0.19 reads as 0, while 0.25 reads as 0.25.
    return std::fabs(v) > StickDeadZone ? Mathf::Clamp(v, -1, 1) : 0.0f;
}

// At 3 per second a 0.02 second frame allows a step of 0.06, so going from rest to full takes
// about a third of a second. Switching from 0.8 to a target of -1 starts from 0, not from 0.8.
float Ease(float current, float target, float dt) {
    // A reversed key jumps through rest at once, as players expect when changing direction.
    if (target != 0 && current != 0 && (target > 0) != (current > 0)) current = 0;
    return Mathf::MoveTowards(current, target, AxisSpeed * dt);
}

// Compares strength regardless of sign, keeping the sign of the winner; on a tie the first
// argument, the keys, wins.
float Stronger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

}  // namespace

// Count would index one past the end of the bitset, so the key queries answer false for it. None
// is a valid index but is never held, because PressKey refuses it.
bool Input::GetKey(KeyCode k) { return k != KeyCode::Count && S().held[size_t(k)]; }
bool Input::GetKeyDown(KeyCode k) { return k != KeyCode::Count && S().down[size_t(k)]; }
bool Input::GetKeyUp(KeyCode k) { return k != KeyCode::Count && S().up[size_t(k)]; }
// Counts keys and mouse buttons; fingers and gamepad buttons do not register.
bool Input::anyKey() { return S().held.any() || S().mouseHeld[0] || S().mouseHeld[1] || S().mouseHeld[2]; }
bool Input::anyKeyDown() {
    return S().down.any() || S().mouseDown[0] || S().mouseDown[1] || S().mouseDown[2];
}

// The wheel is this frame's summed scroll, neither smoothed nor clamped. Only the key part is
// eased; the stick acts at once. An unknown name gives 0.
float Input::GetAxis(std::string_view name) {
    if (name == "Mouse ScrollWheel") return S().scroll.y;
    float keys = name == "Horizontal" ? S().smoothH : name == "Vertical" ? S().smoothV : 0.0f;
    return Stronger(keys, StickValue(name));
}

float Input::GetAxisRaw(std::string_view name) {
    if (name == "Mouse ScrollWheel") return S().scroll.y;
    return Stronger(KeyTarget(name), StickValue(name));
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
Vector2 Input::mousePosition() { return S().mouse; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::mousePresent() { return S().mousePresent; }
bool Input::MouseClaimed() { return S().mouseClaimed; }
// Only the left button can be claimed, so for buttons 1 and 2 these three match the raw queries.
bool Input::GetWorldMouseButton(int b) { return GetMouseButton(b) && !(b == 0 && S().mouseClaimed); }
bool Input::GetWorldMouseButtonDown(int b) { return GetMouseButtonDown(b) && !(b == 0 && S().mouseClaimed); }
bool Input::GetWorldMouseButtonUp(int b) { return GetMouseButtonUp(b) && !(b == 0 && S().mouseClaimed); }

int Input::touchCount() { return int(S().touches.size()); }
// An index out of range throws. The reference is into the live list, so it must not be kept past
// the next BeginFrame or Reset.
const Touch& Input::GetTouch(int i) { return S().touches.at(size_t(i)); }
const std::vector<Touch>& Input::touches() { return S().touches; }

std::vector<Touch> Input::WorldTouches() {
    std::vector<Touch> out;
    for (auto& t : S().touches)
        if (!t.claimed) out.push_back(t);
    return out;
}

bool Input::IsPointerClaimed(int id) {
    // The mouse flag is asked first because the mouse's touch is gone the frame after release,
    // while its claim lasts until the next press. A finger without a touch is unclaimed.
    if (id == MousePointerId && S().mouseClaimed) return true;
    for (auto& t : S().touches)
        if (t.fingerId == id) return t.claimed;
    return false;
}

const std::vector<PointerEvent>& Input::FramePointerEvents() { return S().events; }

int Input::gamepadCount() { return int(S().pads.size()); }

namespace {
// Looks up without inserting, so asking about an absent pad does not raise gamepadCount.
const Pad* PadAt(int pad) {
    auto it = S().pads.find(pad);
    return it == S().pads.end() ? nullptr : &it->second;
}
}  // namespace

bool Input::GetGamepadButton(int pad, GamepadButton b) {
    const Pad* p = PadAt(pad);
    return p && b != GamepadButton::Count && p->held[size_t(b)];
}
bool Input::GetGamepadButtonDown(int pad, GamepadButton b) {
    const Pad* p = PadAt(pad);
    return p && b != GamepadButton::Count && p->down[size_t(b)];
}
bool Input::GetGamepadButtonUp(int pad, GamepadButton b) {
    const Pad* p = PadAt(pad);
    return p && b != GamepadButton::Count && p->up[size_t(b)];
}
float Input::GetGamepadAxis(int pad, GamepadAxis a) {
    const Pad* p = PadAt(pad);
    return p && a != GamepadAxis::Count ? p->axes[size_t(a)] : 0.0f;
}

// Takes effect at the next BeginFrame, like the other feeding calls. None and Count are filtered
// here because Apply indexes the bitsets without a check.
void Input::PressKey(KeyCode k) {
    if (k != KeyCode::None && k != KeyCode::Count) Push({Queued::Type::KeyDown, int(k)});
}
void Input::ReleaseKey(KeyCode k) {
    if (k != KeyCode::None && k != KeyCode::Count) Push({Queued::Type::KeyUp, int(k)});
}
void Input::MoveMouse(Vector2 p) { Push({Queued::Type::MouseMove, 0, 0, p}); }
void Input::PressMouseButton(int b, Vector2 p) { Push({Queued::Type::MouseDown, b, 0, p}); }
void Input::ReleaseMouseButton(int b, Vector2 p) { Push({Queued::Type::MouseUp, b, 0, p}); }
void Input::ScrollMouse(Vector2 d) { Push({Queued::Type::Scroll, 0, 0, d}); }
void Input::PressFinger(int64_t f, Vector2 p) { Push({Queued::Type::FingerDown, 0, f, p}); }
void Input::MoveFinger(int64_t f, Vector2 p) { Push({Queued::Type::FingerMove, 0, f, p}); }
void Input::ReleaseFinger(int64_t f, Vector2 p) { Push({Queued::Type::FingerUp, 0, f, p}); }
void Input::ConnectGamepad(int pad) { Push({Queued::Type::PadConnect, pad}); }
void Input::DisconnectGamepad(int pad) { Push({Queued::Type::PadDisconnect, pad}); }
void Input::PressGamepadButton(int pad, GamepadButton b) {
    if (b != GamepadButton::Count) Push({Queued::Type::PadDown, pad, 0, {}, float(b)});
}
void Input::ReleaseGamepadButton(int pad, GamepadButton b) {
    if (b != GamepadButton::Count) Push({Queued::Type::PadUp, pad, 0, {}, float(b)});
}
void Input::MoveGamepadAxis(int pad, GamepadAxis a, float v) {
    // The axis index travels in the finger field, where Apply reads it back.
    if (a != GamepadAxis::Count) Push({Queued::Type::PadAxis, pad, int64_t(a), {}, Mathf::Clamp(v, -1, 1)});
}
void Input::ReleaseAll() { Push({Queued::Type::ReleaseAll}); }

// The order matters: edges and finished touches are cleared before the queue is applied, or this
// frame's own edges would be wiped before a query could see them.
void Input::BeginFrame(float dt) {
    State& s = S();
    s.down.reset();
    s.up.reset();
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
    s.scroll = {};
    s.events.clear();
    for (auto& [i, pad] : s.pads) {
        pad.down.reset();
        pad.up.reset();
    }
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (auto& t : s.touches) {
        // Surviving touches start as Stationary, which is what lets PointerMove mark them Moved.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Queued> queue;
    // Swapping empties the shared queue, so an event is applied once and anything fed from here on
    // waits for the next frame.
    queue.swap(s.queue);
    for (const Queued& q : queue) Apply(q);

    // Eased after the events, so a key pressed in this batch already moves its axis this frame.
    s.smoothH = Ease(s.smoothH, KeyTarget("Horizontal"), dt);
    s.smoothV = Ease(s.smoothV, KeyTarget("Vertical"), dt);
}

void Input::SetPointerClaimed(int id, bool claimed) {
    State& s = S();
    // A mouse claim is kept twice, here for the button queries and in the touch for WorldTouches.
    if (id == MousePointerId) s.mouseClaimed = claimed;
    for (auto& t : s.touches)
        if (t.fingerId == id) t.claimed = claimed;
}

// Also drops events not yet applied, the connected pads and any claim.
void Input::Reset() { S() = State{}; }

}  // namespace engine
