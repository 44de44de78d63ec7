#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A value that the player drags along a level track.
class Slider : public Control {
public:
    enum class Direction { LeftToRight, RightToLeft };

    Direction direction = Direction::LeftToRight;  // from the minimum to the maximum
    Ref<RectTransform> handle;                     // travels from edge to edge of its parent, which is the track

    Event<float> onValueChanged;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    // Moves the value into the range without raising the event.
    void SetRange(float minValue, float maxValue);

    float Value() const { return _value; }

    // Held to the range. Raises the event only if that changes the value.
    void SetValue(float value);

private:
    void OnValidate() override { PlaceHandle(); }
    void OnPointerDown(const Touch& touch) override { OnPointerDrag(touch); }
    void OnPointerDrag(const Touch& touch) override;

    void PlaceHandle();

    // Turns a fraction of the range into one of the track from its left, and back.
    float Directed(float fraction) const { return direction == Direction::LeftToRight ? fraction : 1 - fraction; }

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
};

}  // namespace Engine
