#pragma once

#include <chrono>

namespace Platform {

// The only reader of the wall clock: holds the frames to 60 a second and measures their steps.
class FramePacer {
public:
    // Sleeps until the next frame is due, and returns the seconds since the last one.
    float WaitForFrame();

    // Forgets the time that has passed.
    void Restart() { _last = _due = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace Platform
