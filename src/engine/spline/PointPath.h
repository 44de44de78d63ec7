#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// Waypoints for a path tween.
class PointPath : public Component {
public:
    std::vector<Vec3> points;  // world space
    int resolution = 10;       // samples of the curve between two points
};

}  // namespace Engine
