#pragma once

#include "engine/math/Math.h"

namespace Engine {

// The picture in reference pixels: always 1080 across, origin bottom left, whatever the window's size.
class Screen {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kMinHeight = 1920;  // 9:16
    static constexpr float kMaxHeight = 2520;  // 9:21

    static Vec2 Size();
    static Vec2 Center() { return Size() / 2.0f; }
    static float Aspect() { return Size().x / Size().y; }

    // The part that no notch or system bar covers.
    static Rect SafeArea();

    // For the platform: takes the shape of a window, as far as the supported shapes allow.
    static void Fit(Vec2 windowSize);
    static void SetInsets(float top, float bottom);
};

}  // namespace Engine
