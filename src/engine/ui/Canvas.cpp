/*
 * Keeps a registry of enabled outermost canvases by serial, and stretches the screen ones over the
 * screen. OnValidate works out whether a canvas is outermost and OnEnable registers it by that
 * answer, so validation has to come first. FitAllToScreen refits the registered ones, but only
 * when the screen size has changed since its last pass.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/base/Facility.h"
#include "engine/base/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

struct LiveCanvases {
    std::map<std::uint64_t, Canvas*> bySerial;
    Vec2 screenSize;
};

}  // namespace

std::vector<Canvas*> Canvas::Outermost(CanvasSpace space) {
    std::vector<Canvas*> canvases;
    for (const auto& [serial, canvas] : Facility<LiveCanvases>().bySerial) {
        if (canvas->space == space) canvases.push_back(canvas);
    }
    // Stable, so equals keep the map's serial order: serials 1, 2, 3 with orders 0, 1, 0 come out
    // as 1, 3, 2.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void Canvas::OnValidate() {
    _outermost = !Owner().Parent() || !Owner().Parent()->GetInParent<Canvas>();
    FitToScreen();
}

void Canvas::OnEnable() {
    if (!_outermost) return;
    Facility<LiveCanvases>().bySerial[Serial()] = this;
    FitToScreen();
}

void Canvas::OnDisable() { Facility<LiveCanvases>().bySerial.erase(Serial()); }

void Canvas::FitAllToScreen() {
    auto& live = Facility<LiveCanvases>();
    if (live.screenSize == Screen::Size()) return;
    live.screenSize = Screen::Size();
    for (const auto& [serial, canvas] : live.bySerial) canvas->FitToScreen();
}

void Canvas::FitToScreen() {
    if (!_outermost || space != CanvasSpace::Screen) return;
    auto* rect = Owner().Get<RectTransform>();
    if (!rect || rect->LocalRect() == Rect{{}, Screen::Size()}) return;
    // With the pivot at the bottom left corner, position zero puts that corner on the screen's
    // origin.
    rect->SetPivot({0, 0});
    rect->SetSize(Screen::Size());
    Owner().SetPosition(kZero);
}

}  // namespace Engine
