#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace engine {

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
