#pragma once

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// Answers the finger that comes down in its object's rectangle, one finger at a time. An object has at most one.
class Control : public Component {
public:
    bool interactable = true;                 // when false it still stops touches, but does not answer
    Color disabledTint{0.6f, 0.6f, 0.6f, 1};  // of all that is on and below it while it is not interactable

    Ref<Object> face;      // if set, sinks while the control is pressed
    float pressDepth = 0;  // canvas units

    // Whether it would answer now, going by itself and the groups and canvases above it.
    bool TakesInput() const;

    // A finger holds it and has not slid off.
    bool IsPressed() const { return _pressed; }

private:
    friend class EventSystem;

    // Every down is followed by one up. A finger that slides off, is cancelled, or holds a control that stops taking
    // input sends an exit first; only one that lifts on the control sends a click, after its up.
    virtual void OnPointerDown(const Touch&) {}
    virtual void OnPointerDrag(const Touch&) {}  // in every later frame in which it is held, moved or not
    virtual void OnPointerExit() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

    void SetPressed(bool pressed);

    bool _pressed = false;
};

}  // namespace Engine
