/*
 * Fits the engine's screen into the window and maps window positions back onto it.
 */
#include "platform/window/Letterbox.h"

#include "engine/base/Screen.h"

namespace Platform {

using namespace Engine;

void Letterbox::Fit(Vec2 windowPixels) {
    _window = glm::max(windowPixels, Vec2(1));
    Screen::Fit(_window);
    // A 900 by 1600 screen in a 1600 by 900 window scales by 0.5625, giving 506 by 900 at x 547.
    const float scale = std::min(_window.x / Screen::Size().x, _window.y / Screen::Size().y);
    const Vec2 size = glm::max(glm::round(Screen::Size() * scale), Vec2(1));
    const Vec2 corner = glm::floor((_window - size) / 2.0f);
    _area = {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
}

Vec2 Letterbox::ToScreen(Vec2 windowFraction) const {
    // Window fractions count downwards, the screen upwards.
    const Vec2 pixel = Vec2(windowFraction.x, 1 - windowFraction.y) * _window;
    return (pixel - Vec2(_area.x, _area.y)) / Vec2(_area.width, _area.height) * Screen::Size();
}

}  // namespace Platform
