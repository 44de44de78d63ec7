#pragma once

#include "engine/ui/Control.h"

namespace Engine {

enum class PointerEventType { Down, Up, Exit };

// A control for what has to happen while a finger is down, rather than on a click.
class EventTrigger : public Control {
public:
    Event<>& On(PointerEventType type) { return _events[static_cast<int>(type)]; }

private:
    void OnPointerDown(const Touch&) override { On(PointerEventType::Down).Raise(); }
    void OnPointerUp() override { On(PointerEventType::Up).Raise(); }
    void OnPointerExit() override { On(PointerEventType::Exit).Raise(); }

    Event<> _events[3];
};

}  // namespace Engine
