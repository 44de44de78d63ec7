#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Engine {

class Control;

// Touches reach the controls of the screen canvases only while one of these is live.
class EventSystem : public Component {
public:
    // The control that would answer a finger coming down there now, if any.
    static Control* ControlAt(Vec2 screenPoint);

private:
    friend class Runtime;

    struct Hold;
    struct State;

    void OnEnable() override;
    void OnDisable() override;

    static void RouteTouches();
    static void Grab(const Touch& touch);
    static void Press(Hold& hold, Control& control, const Touch& touch);
    static void Follow(Hold& hold, const Touch& touch);
    static void LetGo(Hold& hold, bool clicks);
    static bool IsHeld(const Control& control);
};

}  // namespace Engine
