/*
 * Turns control points into a table of samples with the running distance to each, and finds a
 * fraction of the length by searching that table. SetPoints rebuilds the table in local space;
 * Evaluate converts to world space through the owner at each call, so moving the owner needs no
 * rebuild.
 */
#include "engine/spline/Spline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <utility>

#include "engine/scene/Object.h"

namespace Engine {

namespace {

constexpr int kSamplesPerSpan = 24;
constexpr float kTangentStep = 0.01f;  // of a span

// One piece of a Catmull-Rom curve, from b to c.
struct CurveSpan {
    Vec3 a, b, c, d;

    Vec3 Position(float t) const { return glm::catmullRom(a, b, c, d, t); }
    Vec3 Tangent(float t) const { return Position(t + kTangentStep) - Position(t - kTangentStep); }
};

}  // namespace

void Spline::SetPoints(std::vector<Vec3> points, Type type, bool closed) {
    _points = std::move(points);
    _samples.clear();
    _tangents.clear();
    _distances.clear();
    if (_points.empty()) return;

    const int count = PointCount();
    const int spans = closed ? count : count - 1;
    // Closed, the index wraps: with 4 points, -1 gives 3 and 5 gives 1. Open, it is clamped, which
    // repeats the end points as the outer controls of the first and last spans.
    const auto point = [&](int i) { return _points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    for (int i = 0; i <= spans; ++i) {
        if (type == Type::Linear) {
            _samples.push_back(point(i));
            continue;
        }
        const CurveSpan span{point(i - 1), point(i), point(i + 1), point(i + 2)};
        // The last turn adds only the end point, so 3 open points give 2 * 24 + 1 = 49 samples.
        for (int step = 0; step < (i < spans ? kSamplesPerSpan : 1); ++step) {
            const float t = static_cast<float>(step) / kSamplesPerSpan;
            _samples.push_back(span.Position(t));
            _tangents.push_back(span.Tangent(t));
        }
    }

    _distances.push_back(0.0f);
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        _distances.push_back(_distances.back() + glm::distance(_samples[i - 1], _samples[i]));
    }
}

Vec3 Spline::PointPosition(int index) const {
    if (_points.empty()) return Owner().Position();
    return Owner().TransformPoint(_points[std::clamp(index, 0, PointCount() - 1)]);
}

SplineSample Spline::Evaluate(float percent) const {
    if (Length() <= 0) return {PointPosition(0), Owner().Forward()};

    const float distance = Clamp01(percent) * Length();
    // Leaving both end entries out of the search keeps `to` between 1 and the last index, so
    // `from` is valid too. With distances 0, 2, 6 and percent 0.5, distance 3 gives `to` = 2 and t
    // = 0.25.
    const std::size_t to =
        std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin();
    const std::size_t from = to - 1;
    const float pieceLength = _distances[to] - _distances[from];
    const float t = pieceLength > 0 ? (distance - _distances[from]) / pieceLength : 0.0f;

    const Vec3 tangent =
        _tangents.empty() ? _samples[to] - _samples[from] : glm::mix(_tangents[from], _tangents[to], t);
    return {Owner().TransformPoint(glm::mix(_samples[from], _samples[to], t)),
            glm::length(tangent) > 0 ? Owner().Rotation() * glm::normalize(tangent) : Owner().Forward()};
}

}  // namespace Engine
