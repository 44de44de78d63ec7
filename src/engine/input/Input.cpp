/*
 * Collects input as it arrives and releases it frame by frame, so that readers see one unchanging
 * state between two calls of BeginFrame. Finger events queue up as reports, which ApplyReport
 * turns into touches; keys, text and wheel pinches gather in `fed` and move to `current` as a
 * whole. A report that would hide a beginning or an end stays queued for a later frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Facility.h"

namespace Engine {
namespace {

constexpr float kMinPinchGap = 20;  // reference pixels; the ratio of two smaller gaps is mostly noise

struct FingerReport {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

// All but the fingers.
struct KeysAndWheel {
    std::vector<Key> wentDown;
    std::vector<Key> wentUp;
    std::string text;
    float pinch = 1;
};

struct InputState {
    std::vector<FingerReport> reports;
    std::vector<Touch> touches;
    KeysAndWheel fed;
    KeysAndWheel current;
};

InputState& Inputs() { return Facility<InputState>(); }

// False if the report has to wait, because applying it would hide a beginning or an end from this frame.
bool ApplyReport(const FingerReport& report, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Only a beginning creates a touch. Other reports for an unknown finger count as handled
        // and vanish, which is how fingers stay ignored after CancelAllFingers.
        if (report.phase == TouchPhase::Began) touches.push_back({report.fingerId, report.position});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;

    switch (report.phase) {
        case TouchPhase::Began:  // its lifting was never reported
            // The old touch shows as cancelled for this frame. The new beginning waits until
            // BeginFrame has removed it.
            touch->phase = TouchPhase::Cancelled;
            return false;
        case TouchPhase::Moved:
            if (report.position == touch->position) return true;
            // Several moves in one frame add up, so delta spans the whole way since the last
            // frame.
            touch->delta += report.position - touch->position;
            touch->position = report.position;
            [[fallthrough]];
        default: touch->phase = report.phase; return true;
    }
}

}  // namespace

void Input::FingerDown(int fingerId, Vec2 position) {
    Inputs().reports.push_back({fingerId, TouchPhase::Began, position});
}

void Input::FingerMove(int fingerId, Vec2 position) {
    Inputs().reports.push_back({fingerId, TouchPhase::Moved, position});
}

// The empty position is never read: ApplyReport takes only the phase from an ending.
void Input::FingerUp(int fingerId) { Inputs().reports.push_back({fingerId, TouchPhase::Ended, {}}); }

void Input::FingerCancel(int fingerId) { Inputs().reports.push_back({fingerId, TouchPhase::Cancelled, {}}); }

void Input::CancelAllFingers() {
    // Queued beginnings are dropped too, so a finger not yet shown never appears. The
    // cancellations show from the next BeginFrame on.
    Inputs().reports.clear();
    for (const Touch& touch : Inputs().touches) FingerCancel(touch.fingerId);
}

void Input::Pinch(float ratio) {
    // Ratios multiply: two steps of 1.1 make 1.21. Zero and negative ones would break the product
    // and are dropped.
    if (ratio > 0) Inputs().fed.pinch *= ratio;
}

void Input::SetKey(Key key, bool down) { (down ? Inputs().fed.wentDown : Inputs().fed.wentUp).push_back(key); }

void Input::TypeText(std::string_view utf8) { Inputs().fed.text += utf8; }

std::span<const Touch> Input::Touches() { return Inputs().touches; }

float Input::PinchRatio() {
    const InputState& state = Inputs();
    const Touch* first = nullptr;
    for (const Touch& touch : state.touches) {
        if (touch.overUi || touch.IsLifted()) continue;
        if (!first) {
            first = &touch;
            continue;
        }
        const float gap = Distance(first->position, touch.position);
        const float gapBefore = Distance(first->position - first->delta, touch.position - touch.delta);
        // A gap growing from 100 to 150 gives 1.5, while one from 5 to 10 gives 1, as both count
        // as kMinPinchGap. Any wheel pinch multiplies in.
        return state.current.pinch * std::max(gap, kMinPinchGap) / std::max(gapBefore, kMinPinchGap);
    }
    return state.current.pinch;
}

bool Input::KeyWentDown(Key key) { return std::ranges::count(Inputs().current.wentDown, key) > 0; }

bool Input::KeyWentUp(Key key) { return std::ranges::count(Inputs().current.wentUp, key) > 0; }

const std::string& Input::TypedText() { return Inputs().current.text; }

void Input::BeginFrame() {
    InputState& state = Inputs();
    state.current = std::exchange(state.fed, {});

    // Lifted touches go now, having been visible for one frame, and before the reports are
    // applied, so that their ids can begin again.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    std::vector<FingerReport> waiting;
    for (const FingerReport& report : state.reports) {
        // Keeps each finger's reports in order. Down, up, down between two frames plays out as
        // Began, Ended and Began over three frames.
        const bool followsOneWaiting = std::ranges::count(waiting, report.fingerId, &FingerReport::fingerId) > 0;
        if (followsOneWaiting || !ApplyReport(report, state.touches)) waiting.push_back(report);
    }
    state.reports.assign(waiting.begin(), waiting.end());
}

void Input::MarkOverUi(int fingerId) {
    for (Touch& touch : Inputs().touches) {
        if (touch.fingerId == fingerId) touch.overUi = true;
    }
}

}  // namespace Engine
