#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger as this frame sees it.
struct Touch {
    int fingerId = 0;
    Vec2 position;  // reference pixels
    Vec2 delta;     // since the last frame
    TouchPhase phase = TouchPhase::Began;
    bool overUi = false;  // it came down on a control or a panel that blocks touches; holds until it lifts

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Key { None, Space, Enter, Backspace };

// The fingers and keys. What is fed between two frames shows in the next one and stays the same throughout it.
class Input {
public:
    // --- Feeding: for the platform and the playtest driver. An id is any number that no other held finger has.
    // A finger that comes down and lifts between two frames begins in the first and ends in the second.
    static void FingerDown(int fingerId, Vec2 position);
    static void FingerMove(int fingerId, Vec2 position);
    static void FingerUp(int fingerId);
    static void FingerCancel(int fingerId);

    // Cancels every held finger. Each is ignored from then on until it comes down again.
    static void CancelAllFingers();

    // A pinch with no fingers, such as a mouse wheel gives: above 1 spreads, below 1 closes.
    static void Pinch(float ratio);

    static void SetKey(Key key, bool down);
    static void TypeText(std::string_view utf8);

    // --- Reading

    // Oldest first, with those that lifted in this frame.
    static std::span<const Touch> Touches();

    // By what factor the gap between the first two fingers that are not over the UI grew in this frame.
    static float PinchRatio();

    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);
    static const std::string& TypedText();

private:
    friend class Runtime;
    friend class EventSystem;

    static void BeginFrame();
    static void MarkOverUi(int fingerId);
};

}  // namespace Engine
