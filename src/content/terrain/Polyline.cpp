/*
 * Converts between yaws and directions, measures signed distance to a line, and reshapes lines by
 * cutting corners or spacing points evenly.
 */
#include "content/terrain/Polyline.h"

namespace Content {

using namespace Engine;

Vec2 Heading(float yaw) { return {std::sin(Radians(yaw)), std::cos(Radians(yaw))}; }

// Taking x first makes +z zero and +x 90. Results run from -180 to 180.
float YawOf(Vec2 direction) { return Degrees(std::atan2(direction.x, direction.y)); }

float SignedDistance(const Polyline& line, Vec2 point) {
    float nearest = glm::dot(point - line[0], point - line[0]);
    float side = 1;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = line[i] - line[i - 1];
        const Vec2 offset = point - line[i - 1];
        // The small addend avoids dividing by zero when two points coincide.
        const Vec2 gap = offset - along * Clamp01(glm::dot(offset, along) / (glm::dot(along, along) + 1e-6f));
        // Equality must pass: a point nearest to line[0] ties with the starting value and still
        // needs its side from the first segment.
        if (const float squared = glm::dot(gap, gap); squared <= nearest) {
            nearest = squared;
            side = glm::dot(gap, RightOf(along));
        }
    }
    return std::copysign(std::sqrt(nearest), side);
}

Polyline Rounded(const Polyline& line) {
    constexpr float kLongestCut = 9;  // metres
    if (line.size() < 3) return line;
    Polyline rounded{line.front()};
    // Each corner becomes two points, a quarter of the way to either neighbour: 5 m along a 20 m
    // segment.
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        for (const Vec2 neighbour : {line[i - 1], line[i + 1]}) {
            const float cut = std::min(Distance(neighbour, line[i]) / 4, kLongestCut);
            rounded.push_back(line[i] + Normalized(neighbour - line[i]) * cut);
        }
    }
    rounded.push_back(line.back());
    return rounded;
}

Polyline Resampled(const Polyline& line, float step) {
    if (line.empty()) return line;
    Polyline even{line.front()};
    float next = step;  // metres from the start of the present segment
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float length = Distance(line[i - 1], line[i]);
        while (next < length) {
            even.push_back(Lerp(line[i - 1], line[i], next / length));
            next += step;
        }
        // Carries the remainder over the corner: with step 4 and length 10, the next point lies 2
        // m into the following segment.
        next -= length;
    }
    // Drops a last point less than half a step from the end, but never the start.
    if (even.size() > 1 && next > step / 2) even.pop_back();
    even.push_back(line.back());
    return even;
}

Vec2 DirectionAt(const Polyline& line, std::size_t index) {
    return Normalized(line[std::min(index + 1, line.size() - 1)] - line[index > 0 ? index - 1 : 0]);
}

}  // namespace Content
