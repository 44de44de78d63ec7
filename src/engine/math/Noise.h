#pragma once

#include "engine/math/Math.h"

namespace Engine {

// Smooth bumps between 0 and 1, about one unit apart. The pattern repeats every `period` units.
float Noise(Vec2 point, int period = 1024);

}  // namespace Engine
