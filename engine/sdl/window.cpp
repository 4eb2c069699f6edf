/*
 * Runs the game in an SDL window: turns SDL events into calls on Input, presents the built frames
 * and paces the loop. Open creates the window, its renderer and the FrameRenderer; each turn of
 * RunWindowLoop then pumps events, steps the world, renders and waits until the next frame is due,
 * and the measured time feeds the next step. The state sits in Impl, where events set flags such
 * as closed and redraw for later calls to act on. Screen carries size and fullscreen state between
 * window and game.
 */
#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/frame_builder.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/engine.h"
#include "engine/sdl/sdl_frame_renderer.h"
#include "engine/sdl/sdl_keys.h"
#include "engine/ui/event_system.h"

namespace engine::sdl {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frames;
    // Set by SDL_QUIT as a request; the window and renderer live on until Close.
    bool closed = false;
    bool fullscreen = false;
    Uint64 lastTick = 0;
    Uint64 frameDue = 0;  // when the next frame is due, in performance-counter ticks; 0: not set
    // The frame on the screen, and whether the screen must be drawn again whatever comes.
    RenderFrame shown;
    // The smoothing setting `shown` was drawn with; a change of it forces a new drawing even when
    // the frame is equal.
    bool shownSmooth = true;
    bool redraw = true;
    int64_t drawn = 0;
    std::map<SDL_JoystickID, std::pair<SDL_GameController*, int>> pads;  // instance -> (handle, pad number)

    int PadNumber(SDL_JoystickID id) {
        auto it = pads.find(id);
        return it == pads.end() ? -1 : it->second.second;
    }
    // Tells Screen the renderer's size in pixels, not the window's. An empty size is ignored, so
    // Screen keeps its last usable one.
    void SyncSize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (w > 0 && h > 0) Screen::SetResolution(w, h, fullscreen);
    }
    void SetFullscreen(bool on) {
        // Set before SyncSize, which passes this flag on to Screen.
        fullscreen = on;
        redraw = true;
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        SyncSize();
    }
    Vector2 MousePoint(int x, int y) const {
        // Window coordinates to renderer pixels (they differ on high-density displays), y up.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        // With an 800x600 window on a 1600x1200 output both scales are 2, so the window point
        // (100, 150) becomes (200, 1200 - 300) = (200, 900).
        float sx = float(Screen::width) / float(ww > 0 ? ww : 1),
              sy = float(Screen::height) / float(wh > 0 ? wh : 1);
        return {float(x) * sx, float(Screen::height) - float(y) * sy};
    }
    void Handle(const SDL_Event& e);
};

void Window::Impl::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closed = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Makes the next Render draw even if the frame equals the one shown.
            redraw = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                SyncSize();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                redraw = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                bool focus = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                // Key-up events go elsewhere once the focus is lost, so a key held at that moment
                // would otherwise stay pressed.
                if (!focus) Input::ReleaseAll();
                // The world hears of the focus just when it changes, and there may be no current
                // world to tell.
                if (Application::isFocused != focus) {
                    Application::isFocused = focus;
                    if (Engine* w = Engine::Current()) w->SetApplicationFocus(focus);
                }
            }
            break;
        case SDL_KEYDOWN:
            // Key repeat from holding a key is dropped, so one hold counts as one press.
            if (e.key.repeat) break;
            // F11 toggles fullscreen and is still passed on to the game as a key.
            if (e.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen);
            Input::PressKey(ToKeyCode(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::ReleaseKey(ToKeyCode(e.key.keysym.sym));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::MoveMouse(MousePoint(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Fingers arrive as fingers; SDL's mouse copies of them are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL numbers the middle button before the right one, while Input gets 0 left, 1
            // right, 2 middle. Other buttons, such as side buttons, give -1 and are dropped.
            int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                    : e.button.button == SDL_BUTTON_RIGHT  ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
            if (b < 0) break;
            Vector2 p = MousePoint(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::PressMouseButton(b, p);
            else
                Input::ReleaseMouseButton(b, p);
            break;
        }
        case SDL_MOUSEWHEEL:
            Input::ScrollMouse({float(e.wheel.x), float(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Folds the touch device and the finger into one number. Down, motion and up share
            // this formula, so a finger keeps its id from press to release.
            int64_t finger = int64_t(e.tfinger.touchId) * 1000003 ^ int64_t(e.tfinger.fingerId);
            // SDL gives finger positions as shares of the window from 0 to 1, y down: (0.25, 0.25)
            // on 1600x1200 becomes (400, 900).
            Vector2 p{e.tfinger.x * float(Screen::width), (1.0f - e.tfinger.y) * float(Screen::height)};
            if (e.type == SDL_FINGERDOWN)
                Input::PressFinger(finger, p);
            else if (e.type == SDL_FINGERMOTION)
                Input::MoveFinger(finger, p);
            else
                Input::ReleaseFinger(finger, p);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) break;
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            // Takes the lowest free number: with pads 0 and 2 connected, a new one becomes 1. The
            // other pads keep their numbers when one is unplugged.
            int number = 0;
            while (
                std::any_of(pads.begin(), pads.end(), [&](auto& kv) { return kv.second.second == number; }))
                ++number;
            pads[id] = {c, number};
            Input::ConnectGamepad(number);
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here `which` is the instance id, the key of `pads`; in the added event above it is a
            // device index, which is why the id is looked up there.
            auto it = pads.find(e.cdevice.which);
            if (it == pads.end()) break;
            Input::DisconnectGamepad(it->second.second);
            SDL_GameControllerClose(it->second.first);
            pads.erase(it);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int pad = PadNumber(e.cbutton.which);
            GamepadButton b = ToGamepadButton(e.cbutton.button);
            // Drops events from controllers that were not opened, and buttons the engine has no
            // name for.
            if (pad < 0 || b == GamepadButton::Count) break;
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                Input::PressGamepadButton(pad, b);
            else
                Input::ReleaseGamepadButton(pad, b);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int pad = PadNumber(e.caxis.which);
            GamepadAxis a = ToGamepadAxis(e.caxis.axis);
            if (pad < 0 || a == GamepadAxis::Count) break;
            // Scales SDL's 16-bit value so that 32767 becomes 1 and 16384 about 0.5. Triggers run
            // from 0 up and so end between 0 and 1.
            float v = float(e.caxis.value) / 32767.0f;
            // Sticks report y down; the game's y is up.
            if (a == GamepadAxis::LeftY || a == GamepadAxis::RightY) v = -v;
            Input::MoveGamepadAxis(pad, a, v);
            break;
        }
        default:
            break;
    }
}

Window::Window() : impl(std::make_unique<Impl>()) {}
Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& o) {
    // Lets Open be called on a window already open: the old one is torn down first.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogWarning(
            Debug::Format("No display for a window (", SDL_GetError(), "): running without one"));
        return false;
    }
    // The result is not checked, since the window can run without controllers.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL's own software renderer (when it is the one that opens) shows its frames through the
    // display's shared memory: passed through OpenGL on a machine without a GPU, every frame
    // would cost a full-window copy in Mesa's rasteriser as well.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                    o.height, flags);
    if (!impl->window) {
        Debug::LogWarning(
            Debug::Format("The window could not be opened (", SDL_GetError(), "): running without one"));
        // SDL counts subsystem starts, and Close gives them back just when a window exists, so
        // this path has to do it itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    // Tries an accelerated renderer first (-1 lets SDL pick the driver) and falls back to the
    // software one, which is asked for without vsync.
    impl->renderer = SDL_CreateRenderer(impl->window, -1,
                                        SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Debug::LogWarning(Debug::Format("No renderer for the window (", SDL_GetError(), ")"));
        Close();
        return false;
    }
    impl->frames = std::make_unique<FrameRenderer>(impl->renderer);
    // The new window shows nothing yet. Without this, a first frame equal to the one kept from an
    // earlier window could be skipped.
    impl->redraw = true;
    impl->drawn = 0;
    impl->fullscreen = o.fullscreen;
    impl->closed = false;
    impl->SyncSize();
    impl->lastTick = SDL_GetPerformanceCounter();
    return true;
}

bool Window::IsOpen() const { return impl->window != nullptr && !impl->closed; }

bool Window::PumpEvents() {
    if (!impl->window) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl->Handle(e);
    // The game asks for fullscreen by setting Screen::fullScreen; the switch happens here, after
    // the queue is empty.
    if (Screen::fullScreen != impl->fullscreen) impl->SetFullscreen(Screen::fullScreen);
    return !impl->closed && !Application::quitRequested;
}

void Window::Render() {
    if (!impl->renderer) return;
    // Comes before Build, so the frame is built with Screen already at the current size.
    impl->SyncSize();
    RenderFrame frame = FrameBuilder::Build();
    // A frame like the one on the screen is left there: a still menu costs no drawing. Only
    // while frames are paced by the clock: with vsync alone, presenting is what paces them.
    const bool smooth = QualitySettings::SmoothTextures();
    if (!impl->redraw && Application::targetFrameRate > 0 && smooth == impl->shownSmooth &&
        frame == impl->shown)
        return;
    impl->frames->Draw(frame);
    SDL_RenderPresent(impl->renderer);
    // Moved only after Draw has used it. `shown` must match what was last presented, as the
    // comparison above relies on it.
    impl->shown = std::move(frame);
    impl->shownSmooth = smooth;
    impl->redraw = false;
    ++impl->drawn;
}

int64_t Window::DrawnFrames() const { return impl->drawn; }

float Window::PaceFrame() {
    Uint64 freq = SDL_GetPerformanceFrequency();
    if (Application::targetFrameRate > 0) {
        // Frames keep to a rhythm of due times rather than a budget from the last one, so a sleep
        // that overshoots (whole milliseconds, a busy machine) is made up by the next frame and
        // the rate holds instead of drifting below the target.
        const Uint64 budget = freq / Uint64(Application::targetFrameRate);
        // The first due time lies one budget after the last tick; later ones build on the previous
        // due time.
        if (impl->frameDue == 0) impl->frameDue = impl->lastTick + budget;
        const Uint64 before = SDL_GetPerformanceCounter();
        // Rounds down to whole milliseconds. At 10,000,000 ticks a second and 60 frames the budget
        // is 166,666 ticks; waking 20,000 late leaves 146,666 for the next frame, a delay of 14 ms
        // instead of 16.
        if (before < impl->frameDue) SDL_Delay(Uint32((impl->frameDue - before) * 1000 / freq));
        const Uint64 after = SDL_GetPerformanceCounter();
        // Far behind (a stall, a dragged window): start the rhythm again rather than race.
        impl->frameDue = after > impl->frameDue + budget ? after + budget : impl->frameDue + budget;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - impl->lastTick) / double(freq);
    impl->lastTick = now;
    // Caps the step at a tenth of a second, so a stall of 2 s moves the game on by 0.1 s and the
    // rest is dropped.
    return float(dt > 0.1 ? 0.1 : dt);
}

bool Window::SaveScreenshot(const std::string& file) {
    if (!impl->renderer) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl->renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // The PNG is written only if the pixels could be read; the surface is freed either way.
    bool ok =
        SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
        IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Takes things down in reverse order of use: controllers before their subsystem quits, the
// FrameRenderer before the renderer its textures belong to, the renderer before its window. The
// pointers are cleared at the end, so a second call, such as the destructor's, finds nothing left
// to free.
void Window::Close() {
    for (auto& [id, pad] : impl->pads) SDL_GameControllerClose(pad.first);
    impl->pads.clear();
    impl->frames.reset();
    if (impl->renderer) SDL_DestroyRenderer(impl->renderer);
    if (impl->window) {
        SDL_DestroyWindow(impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    }
    impl->renderer = nullptr;
    impl->window = nullptr;
}

// Returns the number of turns taken, including those where Render left the screen as it was. A
// negative maxFrames sets no limit; 0 returns at once without pumping events.
int64_t RunWindowLoop(Engine& world, Window& window, int64_t maxFrames) {
    int64_t frames = 0;
    // Nothing has been measured before the first step, so it assumes 60 frames a second.
    float dt = 1.0f / 60.0f;
    while ((maxFrames < 0 || frames < maxFrames) && window.PumpEvents()) {
        // Runs after the events are in and before the step, so both work on this turn's input.
        EventSystem::BeginFrame(dt);
        world.Step(dt);
        window.Render();
        dt = window.PaceFrame();
        ++frames;
    }
    return frames;
}

}  // namespace engine::sdl
