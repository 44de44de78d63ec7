/*
 * Draws all come from NextBits, which moves the state on by one step. The number and order of
 * draws therefore decide a replay.
 */
#include "engine/base/Random.h"

namespace Engine {

// A counter passed through a bit mixer, so that neighbouring seeds give unrelated streams.
std::uint32_t RandomStream::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

// 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
float RandomStream::Value() { return static_cast<float>(NextBits() >> 8) * 0x1p-24f; }

// Rounding can lift the result to max itself.
float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomStream::Range(int min, int end) {
    if (end <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // Scales 32 bits to the count: half of the range, 0x80000000, with count 10 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>((NextBits() * count) >> 32));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly by area.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Sphere bands of equal height have equal area.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

}  // namespace Engine
