#include "engine/ui/Slider.h"

namespace Engine {

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = std::max(minValue, maxValue);
    _value = std::clamp(_value, _minValue, _maxValue);
    PlaceHandle();
}

void Slider::SetValue(float value) {
    value = std::clamp(value, _minValue, _maxValue);
    if (value == _value) return;
    _value = value;
    PlaceHandle();
    onValueChanged.Raise(value);
}

void Slider::OnPointerDrag(const Touch& touch) {
    const Rect track = RectOf(handle ? *handle->Owner().Parent() : Owner()).WorldRect();
    const float fraction = direction == Direction::LeftToRight
                               ? InverseLerp(track.min.x, track.max.x, touch.position.x)
                               : InverseLerp(track.max.y, track.min.y, touch.position.y);
    SetValue(Lerp(_minValue, _maxValue, fraction));
}

void Slider::PlaceHandle() {
    if (!handle) return;
    const float fraction = InverseLerp(_minValue, _maxValue, _value);
    const Vec2 anchor = direction == Direction::LeftToRight ? Vec2(fraction, 0.5f) : Vec2(0.5f, 1 - fraction);
    handle->SetAnchors(anchor, anchor);
}

}  // namespace Engine
