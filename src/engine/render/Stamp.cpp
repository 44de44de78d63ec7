/*
 * Paints the stamps from formulas, pixel by pixel. Paint finds the cell and the point within it
 * for each pixel, InkAt gives the opacity and brightness there, and most shapes get their edges by
 * passing Inside a distance that is negative within the outline.
 */
#include "engine/render/Stamp.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Math.h"

namespace Engine {

namespace {

struct Ink {
    float opacity = 0;
    float brightness = 1;
};

// 1 inside an outline and 0 outside it, given the distance beyond it.
float Inside(float distance, float softness = 0.03f) { return 1 - glm::smoothstep(-softness, softness, distance); }

// Overlapping balls, lit from above.
Ink PuffInk(Vec2 point) {
    // Each ball is its centre's x and y, then its radius.
    constexpr std::array<Vec3, 6> kBalls{{{0, 0, 0.62f},
                                          {-0.44f, 0.2f, 0.42f},
                                          {0.1f, 0.46f, 0.42f},
                                          {0.48f, 0.06f, 0.4f},
                                          {0.22f, -0.44f, 0.4f},
                                          {-0.34f, -0.36f, 0.38f}}};
    float distance = 1;
    // The nearest surface wins, which merges the balls into one outline.
    for (const Vec3& ball : kBalls) distance = std::min(distance, glm::distance(point, Vec2(ball)) - ball.z);
    const float shade = glm::smoothstep(0.35f, 1.25f, glm::distance(point, Vec2(-0.2f, 0.3f)));
    // Brightness falls from 1 near the upper left to 0.76 at the far side.
    return {Inside(distance + 0.02f, 0.07f), 1 - 0.24f * shade};
}

// `point` runs from -1 to 1 across the cell. Every stamp leaves a clear margin, so that neighbours do not bleed.
Ink InkAt(Stamp stamp, Vec2 point) {
    const float radius = glm::length(point);
    const float angle = std::atan2(point.y, point.x);
    const Vec2 offAxis = glm::abs(point);
    switch (stamp) {
        case Stamp::Glow: return {std::pow(1 - glm::smoothstep(0.0f, 0.96f, radius), 1.5f)};
        case Stamp::Disc: return {Inside(radius - 0.88f)};
        case Stamp::Puff: return PuffInk(point);
        case Stamp::Flash: {
            // The sine is zero at eight angles, which gives eight spikes.
            const float spike = std::pow(1 - std::abs(std::sin(angle * 4)), 1.6f);
            // Spikes alternate between 0.58 and 0.34 long, so their tips lie 0.92 and 0.68 from
            // the centre.
            const float length = 0.46f + 0.12f * std::cos(angle * 4);
            return {Inside(radius - 0.34f - spike * length, 0.06f)};
        }
        case Stamp::Ring: return {Inside(radius - 0.9f) * glm::smoothstep(0.62f, 0.86f, radius)};
        case Stamp::Square: return {Inside(std::max(offAxis.x, offAxis.y) - 0.86f)};
        case Stamp::Scorch: {
            // Whole multiples of the angle make the outline meet itself where atan2 jumps from pi
            // to -pi. The rim stays between 0.45 and 0.79, which leaves room for the soft edge.
            const float rim = 0.62f + 0.07f * std::sin(angle * 5 + 1) + 0.06f * std::sin(angle * 11) +
                              0.04f * std::sin(angle * 17 + 2);
            return {Inside(radius - rim, 0.16f) * (1 - 0.35f * radius)};
        }
        case Stamp::Target: {
            const float ring = Inside(std::abs(radius - 0.72f) - 0.06f);
            const float hairs =
                Inside(std::min(offAxis.x, offAxis.y) - 0.05f) * Inside(std::abs(radius - 0.68f) - 0.24f);
            // The strongest part counts rather than the sum, so opacity stays within 1 where the
            // ring, hairs, dot and faint backing overlap.
            return {std::max({ring, hairs, Inside(radius - 0.12f), 0.2f * Inside(radius - 0.72f)})};
        }
    }
    return {};
}

}  // namespace

std::vector<std::uint8_t> StampSheet::Paint() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(std::size_t{2} * kCount * kCellSize * kCellSize);
    // Each pixel row crosses all the cells before the next begins, as one wide image needs.
    for (int y = 0; y < kCellSize; ++y) {
        for (int x = 0; x < kCount * kCellSize; ++x) {
            // The half samples pixel centres, so a cell runs evenly from about -0.992 to 0.992.
            const Vec2 point = (Vec2(x % kCellSize, y) + 0.5f) * (2.0f / kCellSize) - 1.0f;
            // The cell number is cast to the stamp, so the enum's order and kCount must agree.
            const Ink ink = InkAt(static_cast<Stamp>(x / kCellSize), point);
            pixels.push_back(static_cast<std::uint8_t>(255 * ink.opacity * ink.brightness));
            pixels.push_back(static_cast<std::uint8_t>(255 * ink.opacity));
        }
    }
    return pixels;
}

}  // namespace Engine
