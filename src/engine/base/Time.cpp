/*
 * Moves both clocks on by one clamped step.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace Engine {

void Time::Advance(float step) {
    Time& time = Facility<Time>();
    time._real.delta = std::clamp(step, 0.0f, kMaxStep);
    // At scale 2, a 0.5 s step gives 0.2.
    time._game.delta = time._real.delta * time._scale;
    time._real.now += time._real.delta;
    time._game.now += time._game.delta;
    ++time._frame;
}

}  // namespace Engine
