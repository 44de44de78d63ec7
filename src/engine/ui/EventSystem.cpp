/*
 * Routes touches to controls. A finger that lands on something that stops touches gets a Hold,
 * which lasts until it lifts and is found again by finger id. Grab opens the hold, Follow passes
 * on movement or hands the finger to a scroll view, and LetGo ends a press. The holds and the
 * count of live systems are shared by all instances.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Facility.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

bool StopsTouches(const Object& object) {
    const auto* control = object.Get<Control>();
    const auto* graphic = object.Get<Graphic>();
    return (control && control->Enabled()) || (graphic && graphic->Enabled() && graphic->raycastTarget);
}

// The topmost object at that point that stops touches.
const Object* TouchedObject(Vec2 screenPoint) {
    const Object* topmost = nullptr;
    WalkScreen(Sense::Touch, [&](const RectTransform& rect, const Inherited& inherited) {
        if (StopsTouches(rect.Owner()) && inherited.Shows(screenPoint) && rect.Contains(screenPoint)) {
            // The walk goes from back to front, so a later match lies on top and replaces the
            // earlier one.
            topmost = &rect.Owner();
        }
    });
    return topmost;
}

// A touch on a part of a control is a touch on that control.
Control* AnsweringControl(const Object* touched) {
    Control* control = touched ? touched->GetInParent<Control>() : nullptr;
    return control && control->TakesInput() ? control : nullptr;
}

}  // namespace

// A finger that came down on the UI.
struct EventSystem::Hold {
    int fingerId;
    Vec2 start;
    Ref<Control> control;
    Ref<ScrollView> scrollView;  // that may yet take the finger over
};

struct EventSystem::State {
    int liveSystems = 0;
    std::vector<Hold> holds;
};

Control* EventSystem::ControlAt(Vec2 screenPoint) {
    return Facility<State>().liveSystems > 0 ? AnsweringControl(TouchedObject(screenPoint)) : nullptr;
}

void EventSystem::OnEnable() { ++Facility<State>().liveSystems; }

void EventSystem::OnDisable() { --Facility<State>().liveSystems; }

void EventSystem::RouteTouches() {
    auto& holds = Facility<State>().holds;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Grab(touch);
        } else if (const auto hold = std::ranges::find(holds, touch.fingerId, &Hold::fingerId); hold != holds.end()) {
            Follow(*hold, touch);
            // Erased only after Follow, which still needs the hold to deliver the last drag, up
            // and click.
            if (touch.IsLifted()) holds.erase(hold);
        }
    }
}

void EventSystem::Grab(const Touch& touch) {
    State& state = Facility<State>();
    const Object* touched = state.liveSystems > 0 ? TouchedObject(touch.position) : nullptr;
    // A finger that lands beside the UI gets no hold, so it cannot press anything by sliding onto
    // it later.
    if (!touched) return;

    Input::MarkOverUi(touch.fingerId);
    Hold& hold =
        state.holds.emplace_back(Hold{touch.fingerId, touch.position, nullptr, touched->GetInParent<ScrollView>()});
    // The hold stays even if nothing answers, as with a disabled control or one that another
    // finger holds: the scroll view around it may still take the finger over.
    if (Control* control = AnsweringControl(touched); control && !IsHeld(*control)) Press(hold, *control, touch);
}

void EventSystem::Press(Hold& hold, Control& control, const Touch& touch) {
    hold.control = control;
    control.SetPressed(true);
    control.OnPointerDown(touch);
}

void EventSystem::Follow(Hold& hold, const Touch& touch) {
    // Measured from where the finger came down, not from the last frame, so slow movement adds up.
    // Sideways movement does not count.
    const bool dragged = std::abs(touch.position.y - hold.start.y) > ScrollView::kDragThreshold;
    // Once this finger holds the scroll view, IsHeld is true, which also keeps the handover from
    // repeating in every later frame.
    if (dragged && hold.scrollView && hold.scrollView->TakesInput() && !IsHeld(*hold.scrollView)) {
        // The old control is let go without a click before the scroll view is pressed, so
        // scrolling from a button does not set it off.
        LetGo(hold, false);
        Press(hold, *hold.scrollView, touch);
    }

    Control* control = hold.control.Get();
    if (!control) return;
    if (touch.phase == TouchPhase::Cancelled || !control->TakesInput() || Facility<State>().liveSystems == 0) {
        // Only the control is dropped. The hold remains until the finger lifts, so the finger does
        // not press that control again by staying on it, unless it is the scroll view.
        return LetGo(hold, false);
    }

    // Only the finger's own movement counts, so that a control that pulses or slides is not lost under a still one.
    if (touch.delta != Vec2()) {
        const bool wasOn = control->IsPressed();
        // Sliding back on presses the control again, so a finger that leaves and returns before it
        // lifts still clicks.
        control->SetPressed(RectOf(control->Owner()).Contains(touch.position));
        if (wasOn && !control->IsPressed()) control->OnPointerExit();
    }
    control->OnPointerDrag(touch);
    if (touch.phase == TouchPhase::Ended) LetGo(hold, control->IsPressed());
}

void EventSystem::LetGo(Hold& hold, bool clicks) {
    // The hold is emptied before the callbacks run, so during them the control no longer counts as
    // held by this finger.
    Control* control = std::exchange(hold.control, nullptr).Get();
    if (!control) return;
    const bool wasOn = control->IsPressed();
    control->SetPressed(false);
    // A finger that had already slid off got its exit then, and is not sent a second one.
    if (wasOn && !clicks) control->OnPointerExit();
    control->OnPointerUp();
    if (clicks) control->OnPointerClick();
}

bool EventSystem::IsHeld(const Control& control) {
    return std::ranges::any_of(Facility<State>().holds, [&](const Hold& hold) { return hold.control == &control; });
}

}  // namespace Engine
