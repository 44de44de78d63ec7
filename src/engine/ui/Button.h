/*
 * Passes a click on to whoever listens to its event.
 */
#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Button : public Control {
public:
    Event<> onClick;

private:
    void OnPointerClick() override { onClick.Raise(); }
};

}  // namespace Engine
