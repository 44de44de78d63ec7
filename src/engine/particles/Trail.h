#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Drawable.h"

namespace Engine {

// A ribbon behind a moving object: a tracer, a contrail. It starts afresh each time it is enabled, from where the
// object stands at its next per-frame step, so a pooled object draws no line from its last flight.
class Trail : public Drawable {
public:
    float time = 0.15f;        // seconds of game time for which a point lasts
    float startWidth = 0.25f;  // metres, at the object
    float endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool glows = true;   // keeps its colour at night
    float additive = 0;  // 0 covers what is behind it, 1 only adds light to it

    void Clear() { _points.clear(); }

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void Draw(DrawListBuilder& builder) const override;

    std::vector<Point> _points;  // oldest first
};

}  // namespace Engine
