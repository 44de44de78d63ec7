/*
 * Answers what a player could see or touch by walking the screen canvases afresh, with no state
 * kept between calls. The two touch queries share ReachableAmong, which confirms each candidate
 * with the event system. The two sight queries instead drop what is too faint to read. All of them
 * judge an element by its centre point alone, through IsOnScreen, so one that is half off the
 * screen counts only if its middle is still on it.
 */
#include "engine/ui/ScreenReader.h"

#include "engine/base/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Control.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

constexpr float kFaintestLegible = 0.05f;

bool IsOnScreen(Vec2 point, const Inherited& inherited) {
    return Rect{{}, Screen::Size()}.Contains(point) && inherited.Shows(point);
}

template <class Wanted>
std::vector<ReachableControl> ReachableAmong(Wanted wanted) {
    std::vector<ReachableControl> controls;
    WalkScreen(Sense::Touch, [&](const RectTransform& rect, const Inherited& inherited) {
        const Object& object = rect.Owner();
        const auto* control = wanted(object) ? object.Get<Control>() : nullptr;
        if (!control) return;
        const Vec2 center = rect.WorldRect().Center();
        // The event system must name this very control, so one whose centre is covered by another
        // is left out even if its edges are free.
        if (IsOnScreen(center, inherited) && EventSystem::ControlAt(center) == control) {
            controls.push_back({object.name, center});
        }
    });
    return controls;
}

}  // namespace

std::vector<ReachableControl> ReachableControls() {
    return ReachableAmong([](const Object&) { return true; });
}

std::optional<Vec2> FindReachableControl(std::string_view name) {
    const auto controls = ReachableAmong([name](const Object& object) { return object.name == name; });
    // The walk runs from back to front, so among controls of the same name the last is the
    // topmost.
    return controls.empty() ? std::nullopt : std::optional(controls.back().center);
}

std::vector<Rect> ShownRects(const std::function<bool(const Object&)>& wanted) {
    std::vector<Rect> rects;
    WalkScreen(Sense::Sight, [&](const RectTransform& rect, const Inherited& inherited) {
        if (inherited.tint.a < kFaintestLegible || !wanted(rect.Owner())) return;
        const Rect area = rect.WorldRect();
        if (IsOnScreen(area.Center(), inherited)) rects.push_back(area);
    });
    return rects;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    WalkScreen(Sense::Sight, [&](const RectTransform& rect, const Inherited& inherited) {
        const auto* graphic = rect.Owner().Get<Graphic>();
        // The two alphas multiply: 0.2 on the graphic under an inherited 0.2 gives 0.04, which is
        // below 0.05, so the text is skipped.
        if (!graphic || !graphic->Enabled() || graphic->color.a * inherited.tint.a < kFaintestLegible) return;
        std::string text = graphic->PlainText();
        if (!text.empty() && IsOnScreen(rect.WorldRect().Center(), inherited)) texts.push_back(std::move(text));
    });
    return texts;
}

}  // namespace Engine
