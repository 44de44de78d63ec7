/*
 * Holds one shape, which Fit and SetInsets write and the getters read afresh.
 */
#include "engine/base/Screen.h"

#include "engine/base/Facility.h"

namespace Engine {
namespace {

struct ScreenShape {
    float height = Screen::kMinHeight;
    float topInset = 0;
    float bottomInset = 0;
};

}  // namespace

Vec2 Screen::Size() { return {kWidth, Facility<ScreenShape>().height}; }

Rect Screen::SafeArea() {
    const auto& shape = Facility<ScreenShape>();
    // Insets count in reference pixels, like the height.
    return {{0, shape.bottomInset}, {kWidth, shape.height - shape.topInset}};
}

void Screen::Fit(Vec2 windowSize) {
    // A window without width keeps the last shape and avoids a division by zero.
    if (windowSize.x <= 0) return;
    // 1000 x 2000 gives 2160.
    const float height = std::round(kWidth * windowSize.y / windowSize.x);
    Facility<ScreenShape>().height = std::clamp(height, kMinHeight, kMaxHeight);
}

void Screen::SetInsets(float top, float bottom) {
    auto& shape = Facility<ScreenShape>();
    shape.topInset = top;
    shape.bottomInset = bottom;
}

}  // namespace Engine
