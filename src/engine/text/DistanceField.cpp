#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Texels.
constexpr float kFarFromEdge = 1e4f;
constexpr float kCloseToEdge = 1.5f;

// Where the edge is, seen from a texel.
struct WayToEdge {
    float x = kFarFromEdge;
    float y = 0;
    float acrossX = 0;  // the unit vector at right angles to the edge there
    float acrossY = 0;

    float Squared() const { return x * x + y * y; }

    // From close by, the known point of the edge may lie well to one side of the nearest.
    float Distance() const {
        return Squared() < kCloseToEdge * kCloseToEdge ? std::abs(x * acrossX + y * acrossY) : std::sqrt(Squared());
    }
};

// The edge crosses a texel that is partly covered at right angles to the slope of the coverage, and the farther from
// its centre the more or the less of it is covered.
std::vector<WayToEdge> FindEdge(std::span<const std::uint8_t> coverage, int width) {
    std::vector<WayToEdge> ways(coverage.size());
    for (int i = width + 1; i < std::ssize(coverage) - width - 1; ++i) {
        const auto at = [&](int x, int y) { return static_cast<float>(coverage[i + y * width + x]) / 255; };
        const bool besideNothing = at(-1, 0) * at(1, 0) * at(0, -1) * at(0, 1) == 0;
        if (coverage[i] == 0 || (coverage[i] == 255 && !besideNothing)) continue;
        const float slopeX = at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1);
        const float slopeY = at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1);
        const float slope = std::max(std::hypot(slopeX, slopeY), 1e-3f);
        const float inward = (0.5f - at(0, 0)) / slope;
        ways[i] = {slopeX * inward, slopeY * inward, slopeX / slope, slopeY / slope};
    }
    return ways;
}

// Runs through the rows one way (1 or -1), and lets each texel take a shorter way from the neighbours already passed.
void SpreadWays(std::vector<WayToEdge>& ways, int width, int direction) {
    const int height = static_cast<int>(ways.size()) / width;
    const auto learn = [&](int x, int y, int stepX, int stepY) {
        if (x + stepX < 0 || x + stepX >= width || y + stepY < 0 || y + stepY >= height) return;
        WayToEdge offered = ways[(y + stepY) * width + x + stepX];
        offered.x += static_cast<float>(stepX);
        offered.y += static_cast<float>(stepY);
        if (WayToEdge& own = ways[y * width + x]; offered.Squared() < own.Squared()) own = offered;
    };
    for (int y = direction > 0 ? 0 : height - 1; y >= 0 && y < height; y += direction) {
        for (int x = 0; x < width; ++x) {
            for (const int stepX : {-1, 0, 1}) learn(x, y, stepX, -direction);
            learn(x, y, -1, 0);
        }
        for (int x = width - 1; x >= 0; --x) learn(x, y, 1, 0);
    }
}

}  // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int spread) {
    std::vector<WayToEdge> ways = FindEdge(coverage, width);
    SpreadWays(ways, width, 1);
    SpreadWays(ways, width, -1);

    std::vector<std::uint8_t> field(coverage.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const float inside = ways[i].Distance() * (coverage[i] >= 128 ? 1.0f : -1.0f);
        field[i] = static_cast<std::uint8_t>(std::clamp(128 + 128 * inside / static_cast<float>(spread), 0.0f, 255.0f));
    }
    return field;
}

}  // namespace Engine
