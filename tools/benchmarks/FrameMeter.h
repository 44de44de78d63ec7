#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace Playtest {
class Driver;
}

namespace Benchmarks {

struct FrameCost {
    double processor = 0;  // milliseconds of this thread's time, which other programs hardly disturb
    double elapsed = 0;    // milliseconds by the wall, which also counts waiting for the disk
    Engine::DrawStats drawing;
};

using FrameCosts = std::vector<FrameCost>;

// Measures each frame that the driver runs, with the building of its draw lists. What a bot or a benchmark does between
// two frames is left out.
class FrameMeter {
public:
    explicit FrameMeter(Playtest::Driver& driver);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    std::function<void(const FrameCost&)> onFrame;

private:
    void Begin();
    void End();

    Playtest::Driver& _driver;
    FrameCost _start;  // the clocks' readings
};

// The value that the given share, 0..1, of them does not exceed; 0 if there are none.
double Percentile(const FrameCosts& frames, double FrameCost::*measure, double share);

}  // namespace Benchmarks
