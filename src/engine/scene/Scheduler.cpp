/*
 * Runs routines and delayed calls as tasks that share one list and one deadline check. Run starts
 * a routine at once, and each co_await records in the task either a deadline or an inner routine
 * to enter. Step later resumes what is due, while stopped or ownerless tasks are dropped at the
 * start of the next Step.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace Engine {
namespace {

bool IsLive(const Detail::Task& task) { return !task.stopped && task.owner; }

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Duration wait) const {
    task->deadline = Deadline(wait);
    // A wait of zero may have passed already, so the frame number is what holds the routine back
    // until a later frame.
    task->earliestFrame = Time::Frame() + 1;
    task->waiting = true;
    return {};
}

// The inner routine is a temporary of the co_await expression, so it lives until the caller has resumed.
std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    inner._frame.promise().task = task;
    inner._frame.promise().caller = Frame::from_promise(*this);
    task->next = inner._frame;
    return {};
}

bool TaskHandle::IsActive() const {
    const auto task = _task.lock();
    return task && IsLive(*task);
}

void TaskHandle::Stop() {
    if (const auto task = _task.lock()) task->stopped = true;
}

TaskHandle Scheduler::Run(Component& owner, Routine routine) {
    // A copy of the pointer, not a reference: the first step below may start other tasks and so
    // reallocate the list.
    const auto task = _tasks.emplace_back(std::make_shared<Detail::Task>());
    task->owner = owner;
    task->next = routine._frame;
    task->next.promise().task = task.get();
    task->routine = std::move(routine);

    // The owner learns of the routine before its first step, which may already stop all of the owner's routines.
    TaskHandle handle(task);
    std::erase_if(owner._routines, [](const TaskHandle& other) { return !other.IsActive(); });
    owner._routines.push_back(handle);
    Resume(*task);
    return handle;
}

TaskHandle Scheduler::After(Component& owner, Duration delay, Callback call) {
    const auto& task = _tasks.emplace_back(std::make_shared<Detail::Task>());
    task->owner = owner;
    task->deadline = Deadline(delay);
    task->call = std::move(call);
    return TaskHandle(task);
}

void Scheduler::Resume(Detail::Task& task) {
    task.waiting = false;
    while (!task.waiting && !task.stopped) {
        const Routine::Frame frame = task.next;
        frame.resume();
        // An unfinished routine has either set a wait, which ends the loop, or put an inner
        // routine in next, which this loop enters at once.
        if (!frame.done()) continue;
        // A finished inner routine hands control back to its caller within the same frame; the
        // outermost one has no caller, which ends the task.
        task.next = frame.promise().caller;
        if (!task.next) task.stopped = true;
    }
}

void Scheduler::Step() {
    std::erase_if(_tasks, [](const auto& task) { return !IsLive(*task); });

    // Tasks run from this separate list because they may add to _tasks meanwhile. The plain
    // pointers stay valid, as tasks are erased only above.
    _due.clear();
    for (const auto& task : _tasks) {
        if (task->deadline.HasPassed() && Time::Frame() >= task->earliestFrame) _due.push_back(task.get());
    }
    std::ranges::stable_sort(_due, std::greater{}, [](const auto* task) { return task->deadline.SecondsOverdue(); });

    for (Detail::Task* task : _due) {
        // A task that ran earlier in this loop may have stopped this one or destroyed its owner.
        if (!IsLive(*task)) continue;
        if (task->next) {
            Resume(*task);
        } else {
            task->stopped = true;
            if (task->call) task->call();
        }
    }
}

int Scheduler::PendingCount() const {
    return static_cast<int>(std::ranges::count_if(_tasks, [](const auto& task) { return IsLive(*task); }));
}

}  // namespace Engine
