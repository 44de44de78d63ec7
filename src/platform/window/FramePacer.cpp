#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Platform {

float FramePacer::WaitForFrame() {
    using namespace std::chrono_literals;

    // A hair under a sixtieth, so that a 60 Hz display sets the pace and the two never beat against each other.
    constexpr auto kPeriod = 16600us;

    _due = std::max(_due + kPeriod, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> step = now - _last;
    _last = now;
    return step.count();
}

}  // namespace Platform
