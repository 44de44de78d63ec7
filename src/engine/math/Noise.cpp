/*
 * Blends pseudo-random values at whole-number points into smooth noise. Noise finds the cell
 * around the point and mixes its four corners, first along x, then along y.
 */
#include "engine/math/Noise.h"

#include <cstdint>

namespace Engine {
namespace {

float LatticeValue(int x, int y, int period) {
    // The second modulo brings negatives into range: with period 8, -1 becomes 7. The period must
    // be positive.
    const auto wrapped = [period](int value) { return static_cast<std::uint32_t>((value % period + period) % period); };
    std::uint32_t bits = wrapped(x) * 0x9E3779B1u + wrapped(y) * 0x85EBCA77u + 0x27D4EB2Fu;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    return static_cast<float>(bits >> 16) / 0xFFFF;
}

}  // namespace

float Noise(Vec2 point, int period) {
    const Vec2 cell = glm::floor(point);
    const auto x = static_cast<int>(cell.x);
    const auto y = static_cast<int>(cell.y);
    const auto row = [&](int at) {
        return Lerp(LatticeValue(x, at, period), LatticeValue(x + 1, at, period), SmoothStep(point.x - cell.x));
    };
    return Lerp(row(y), row(y + 1), SmoothStep(point.y - cell.y));
}

}  // namespace Engine
