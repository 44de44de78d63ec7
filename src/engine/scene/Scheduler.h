#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Component;

namespace Detail {

// A routine or a delayed call.
struct Task {
    Ref<Component> owner;
    Deadline deadline;
    std::int64_t earliestFrame = 0;
    bool stopped = false;

    Callback call;         // of a delayed call
    Routine routine;       // of a routine: the outermost one
    Routine::Frame next;   // the innermost routine, which resumes next
    bool waiting = false;  // `next` awaits the deadline, rather than being ready to run
};

}  // namespace Detail

// Runs the components' routines and delayed calls. Game code reaches it through Component.
class Scheduler {
public:
    TaskHandle Run(Component& owner, Routine routine);
    TaskHandle After(Component& owner, Duration delay, Callback call);

    // Runs what has come due, the most overdue first, so that the order does not depend on the frame rate.
    void Step();

    int PendingCount() const;

private:
    static void Resume(Detail::Task& task);

    std::vector<std::shared_ptr<Detail::Task>> _tasks;
    std::vector<Detail::Task*> _due;
};

}  // namespace Engine
