#include "engine/scene/routine.h"

#include <new>
#include <vector>

#include "engine/core/time.h"

namespace engine {
namespace {

// Recycled coroutine frames, one list per 64-byte size class. Frames past the largest class are
// rare (a routine with big locals) and go straight to the heap. Routines live and die on the
// thread of their world, the game's one thread.
class FramePool {
public:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 16;  // frames up to 1 KiB

    void* Take(std::size_t size) {
        std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator new(size);
        auto& list = free[c];
        if (list.empty()) Refill(c);
        void* p = list.back();
        list.pop_back();
        return p;
    }
    void Give(void* p, std::size_t size) noexcept {
        std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator delete(p);
        free[c].push_back(p);  // never grows: Refill made room for every frame of the class
    }

private:
    static constexpr std::size_t kFramesPerBlock = 32;

    // Frames of a class come in blocks, so a battle reaching a new peak of routines allocates
    // once in a while rather than for every new one. Blocks are kept for the process.
    void Refill(std::size_t c) {
        const std::size_t frame = (c + 1) * kGranule;
        auto* block = static_cast<unsigned char*>(::operator new(frame* kFramesPerBlock));
        blocks.push_back(block);
        made[c] += kFramesPerBlock;
        auto& list = free[c];
        list.reserve(made[c]);
        for (std::size_t i = kFramesPerBlock; i-- > 0;) list.push_back(block + i * frame);
    }
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
    std::vector<void*> free[kClasses];
    std::size_t made[kClasses] = {};  // frames carved per class, all of which may come back
    std::vector<void*> blocks;
};

FramePool& Frames() {
    // Never destroyed: a routine held by a static object may end after every destructor of
    // this file has run.
    static FramePool* pool = new FramePool;
    return *pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Frames().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    Frames().Give(frame, size);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept {
    promise_type& child = handle.promise();
    child.continuation = awaiting;
    child.task = awaiting.promise().task;
    if (child.task) child.task->leaf = handle;
    return handle;
}

namespace {
void SetWake(std::coroutine_handle<Routine::promise_type> h, Wake wake) {
    if (RoutineTask* task = h.promise().task) {
        task->leaf = h;
        task->wake = wake;
    }
}
}  // namespace

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    SetWake(h, {Wake::Kind::GameTime, Time::time + seconds});
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    SetWake(h, {Wake::Kind::RealTime, Time::realtimeSinceStartup + seconds});
}

void WaitForNextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    SetWake(h, {Wake::Kind::Frame, double(Time::frameCount + 1)});
}

}  // namespace engine
