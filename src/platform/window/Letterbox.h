#pragma once

#include "engine/math/Math.h"
#include "platform/gl/GlRenderer.h"

namespace Platform {

// Where the portrait picture stands in a window of any shape: as large as fits, in the middle.
class Letterbox {
public:
    // Also gives the engine's screen the nearest shape that it supports.
    void Fit(Engine::Vec2 windowPixels);

    Viewport Area() const { return _area; }

    // From fractions of the window, counted from its top left, to reference pixels. A point on the black bars lies
    // outside the screen.
    Engine::Vec2 ToScreen(Engine::Vec2 windowFraction) const;

private:
    Engine::Vec2 _window{1};
    Viewport _area{0, 0, 1, 1};
};

}  // namespace Platform
