/*
 * Turns the screen's safe area into insets and applies them as offsets from the parent's corners.
 * It checks on every update, but lays out only when the insets have changed.
 */
#include "engine/ui/SafeArea.h"

#include "engine/base/Application.h"
#include "engine/base/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr Rect kNotchedPhoneInsets{{0, 48}, {0, -120}};

struct Simulation {
    SimulatedDevice device = SimulatedDevice::None;
};

}  // namespace

void SafeArea::Simulate(SimulatedDevice device) { Facility<Simulation>().device = device; }

void SafeArea::Fit() {
    // On a 1000 by 2000 screen, a safe area from (0, 40) to (1000, 1900) gives (0, 40) and (0,
    // -100).
    Rect insets{Screen::SafeArea().min, Screen::SafeArea().max - Screen::Size()};
    const bool simulates = Application().debugBuild && Facility<Simulation>().device == SimulatedDevice::NotchedPhone;
    if (simulates && insets == Rect{}) insets = kNotchedPhoneInsets;
    if (insets == _insets) return;

    _insets = insets;
    if (auto* rect = Owner().Get<RectTransform>()) {
        // With the anchors in the parent's corners, the insets can serve as offsets unchanged.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsets(insets.min, insets.max);
    }
}

}  // namespace Engine
