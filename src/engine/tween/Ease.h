#pragma once

namespace Engine {

// How a tween's progress bends. "In" starts slowly, "Out" ends slowly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// The eased progress for t in 0..1: exactly 0 and 1 at the ends. The back and elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

// The timing of one tween. A bare number converts to it, so `Move(door, open, 0.3f)` needs no braces.
struct TweenTiming {
    float duration = 1.0f;  // seconds
    float delay = 0.0f;     // seconds
    Ease ease = Ease::OutQuad;

    constexpr TweenTiming() = default;
    constexpr TweenTiming(float duration, float delay = 0.0f, Ease ease = Ease::OutQuad)
        : duration(duration), delay(delay), ease(ease) {}
    constexpr TweenTiming(float duration, Ease ease) : duration(duration), ease(ease) {}
};

}  // namespace Engine
