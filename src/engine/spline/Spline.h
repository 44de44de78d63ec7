#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

struct SplineSample {
    Vec3 position;  // world space
    Vec3 forward;   // unit length
};

// A line through control points, measured by distance: equal steps of percent cover equal lengths.
class Spline : public Component {
public:
    enum class Type { Linear, CatmullRom };

    // The points are in the owner's local space. A closed spline returns from its last point to its first.
    void SetPoints(std::vector<Vec3> points, Type type = Type::CatmullRom, bool closed = false);

    // The world position of a control point; an index beyond either end gives that end.
    Vec3 PointPosition(int index) const;
    // In local units.
    float Length() const { return _distances.empty() ? 0.0f : _distances.back(); }
    // Percent runs from 0 to 1 and is clamped.
    SplineSample Evaluate(float percent) const;

private:
    int PointCount() const { return static_cast<int>(_points.size()); }

    std::vector<Vec3> _points;
    std::vector<Vec3> _samples;     // the curve as short straight pieces
    std::vector<Vec3> _tangents;    // at each sample of a curve; empty for a linear spline
    std::vector<float> _distances;  // from the start to each sample
};

}  // namespace Engine
