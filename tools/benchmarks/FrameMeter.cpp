/*
 * Hooks into the driver's frames and reports the processor time, elapsed time and drawing work of
 * each through onFrame; Percentile then sums up the collected costs.
 */
#include "benchmarks/FrameMeter.h"

#include <algorithm>
#include <ctime>

#include "engine/ui/UiDrawList.h"
#include "playtest/Driver.h"

namespace Benchmarks {

using namespace Engine;

namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

// Both hooks point to this meter, so the destructor clears them, and the driver has to outlive the
// meter. A second meter on the same driver would replace the first one's hooks.
FrameMeter::FrameMeter(Playtest::Driver& driver) : _driver(driver) {
    driver.beforeFrame = [this] { Begin(); };
    driver.afterFrame = [this] { End(); };
}

FrameMeter::~FrameMeter() { _driver.beforeFrame = _driver.afterFrame = nullptr; }

void FrameMeter::Begin() {
    _start = {.processor = Milliseconds(CLOCK_THREAD_CPUTIME_ID), .elapsed = Milliseconds(CLOCK_MONOTONIC)};
}

void FrameMeter::End() {
    // Both lists are built before the clocks are read, so their cost belongs to the frame.
    const DrawList& world = BuildDrawList();
    const UiDrawList& screens = BuildUiDrawList();
    FrameCost cost{.processor = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - _start.processor,
                   .elapsed = Milliseconds(CLOCK_MONOTONIC) - _start.elapsed,
                   .drawing = world.Stats()};
    // The screens count as one draw call, or none if there is nothing to draw.
    cost.drawing += {screens.indices.empty() ? 0 : 1, screens.Triangles()};
    if (onFrame) onFrame(cost);
}

double Percentile(const FrameCosts& frames, double FrameCost::*measure, double share) {
    // Without this, size() - 1 would wrap around.
    if (frames.empty()) return 0;
    FrameCosts sorted = frames;
    // With 11 frames and a share of 0.9 the rank is 9, the tenth smallest. Only that place has to
    // be right, so a full sort is not needed.
    const auto rank = sorted.begin() + std::lround(share * static_cast<double>(sorted.size() - 1));
    std::ranges::nth_element(sorted, rank, {}, measure);
    return *rank.*measure;
}

}  // namespace Benchmarks
