/*
 * Converts both ways between a value in the range and a place on the track: touches become values,
 * and values become the handle's anchors.
 */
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
    // On a right-to-left slider from 0 to 10, a touch a quarter of the way along the track becomes
    // 0.75, hence 7.5.
    SetValue(Lerp(_minValue, _maxValue, Directed(InverseLerp(track.min.x, track.max.x, touch.position.x))));
}

void Slider::PlaceHandle() {
    if (!handle) return;
    const Vec2 anchor(Directed(InverseLerp(_minValue, _maxValue, _value)), 0.5f);
    handle->SetAnchors(anchor, anchor);
}

}  // namespace Engine
