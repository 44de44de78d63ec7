#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/Time.h"

namespace Engine {

// `co_await NextFrame();` resumes in the next frame, also while the game is paused.
constexpr Duration NextFrame() { return RealSeconds(0); }

namespace Detail {
struct Task;
}

// A sequence of steps spread over frames: a coroutine that Component::Run starts. It can await a duration
// (`Seconds`, `RealSeconds`, `NextFrame`), which always ends in a later frame, or another routine.
// A routine outlives the call that made it, so it takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    struct promise_type {
        Detail::Task* task = nullptr;
        Frame caller;  // the routine that awaits this one, if any

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(Duration wait) const;
        std::suspend_always await_transform(Routine&& inner);
    };

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// A hold on a running routine or a pending delayed call. Dropping it lets the work go on.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsActive() const;

    // Does nothing once the work has ended. A routine that stops itself runs on to its next co_await.
    void Stop();
    void Cancel() { Stop(); }

private:
    friend class Scheduler;

    explicit TaskHandle(std::weak_ptr<Detail::Task> task) : _task(std::move(task)) {}

    std::weak_ptr<Detail::Task> _task;
};

using RoutineHandle = TaskHandle;
using Timer = TaskHandle;

}  // namespace Engine
