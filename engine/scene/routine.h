#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Component;

/// What a suspended routine waits for.
struct Wake {
    enum class Kind { None, GameTime, RealTime, Frame };
    Kind kind = Kind::None;
    double at = 0.0;  // game seconds, real seconds, or frame number
};

/// A timed routine: a C++20 coroutine owned by a component, resumed by the engine between frames.
/// Write it as a member function returning Routine and start it with Component::StartCoroutine.
/// It ends when its owner is disabled or destroyed.
///
///     Routine Tick() { for (;;) { co_await WaitForSeconds(1); Step(); } }
class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine waiting on this one, if any
        struct RoutineTask* task = nullptr;    // the scheduler entry running this chain

        // Frames come from free lists kept by size, so a game that keeps starting short routines
        // (a shell's lifetime, a reload) stops touching the heap once it has warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it to its end inside the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept;
    void await_resume() noexcept {}

private:
    void Destroy() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

/// One running routine chain in the scheduler.
struct RoutineTask {
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost routine to resume
    Component* owner = nullptr;
    uint64_t id = 0;
    Wake wake;
    bool finished = false;
};

/// Suspends until the given seconds of game time have passed (stands still at time scale 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds_) : seconds(seconds_) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

/// Suspends until the given seconds of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds_) : seconds(seconds_) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

/// Suspends until the next frame.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
