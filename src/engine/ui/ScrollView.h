#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A window onto taller content, which the player drags and flings up and down. It clips all that is below it, and
// takes over a finger that starts to drag on one of the controls inside.
class ScrollView : public Control {
public:
    static constexpr float kDragThreshold = 24;  // reference pixels that a finger may stray and still click

    Ref<RectTransform> content;  // a child

private:
    void OnUpdate() override;
    void OnPointerDown(const Touch& touch) override;
    void OnPointerDrag(const Touch& touch) override;
    void OnPointerUp() override { _held = false; }

    // Moves the content up, as far as it still covers the window.
    void Scroll(float distance);

    bool _held = false;
    float _speed = 0;  // canvas units a second of real time
};

}  // namespace Engine
