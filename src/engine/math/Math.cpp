/*
 * Implements the angle, vector and rotation helpers, with care for the inputs where the plain
 * formula fails: zero vectors, parallel axes, rounding just past a limit. Repeat underlies
 * DeltaAngle and the wrapping in ToEuler, and UnitOrZero gives LookRotation an exact zero to test
 * for.
 */
#include "engine/math/Math.h"

#include <limits>

namespace Engine {
namespace {

constexpr float kTinyLength = 1e-6f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vector{};
}

// Rounding can push a cosine slightly past 1, for which acos returns NaN.
float ArcCosine(float cosine) { return Degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))); }

}  // namespace

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as double, because float cannot hold the largest int exactly and would round it up
    // out of range.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Repeat(-30, 360) gives 330. A tiny negative value can round up to `length` itself, which
    // becomes 0 here.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. Exact opposites give +180.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

// Unlike an arc cosine, this stays precise near 0 and 180 degrees and needs no unit vectors.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }
// A quaternion and its negative are the same rotation, hence the absolute value.
float Angle(Quat a, Quat b) { return 2 * ArcCosine(std::abs(glm::dot(a, b))); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = Length(Flat(forward));
    // As `level` is never negative, pitch stays within a quarter turn either way; looking up by 30
    // degrees is reported as 330.
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll turn about the same axis: report all of it as yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);

    // Rounding noise just below zero must not read as a whole turn.
    const auto wrap = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Repeat(Degrees(radians), 360); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // `up` is parallel to `forward` or zero, so another axis stands in, chosen so that it cannot
    // be parallel as well.
    if (right == kZero) right = Normalized(Cross(std::abs(forward.z) < 0.9f ? kForward : kUp, forward));
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
