#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

// Space is left-handed: x right, y up, z forward, one unit to the metre. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // starts as the identity, as vectors start as zero
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The value `t` of the way from `from` to `to`, with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// How far `value` lies from `from` to `to`, held to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t)); }

// To the nearest whole number, halves to the even one; saturates, and gives 0 for what is not a number.
int RoundToInt(float value);

// `value` wrapped into 0..length.
float Repeat(float value, float length);

// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float DistanceSquared(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

// The vector without its height.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Of length 1, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

// Euler angles are applied z, x, y. Positive x pitches down; positive y turns clockwise seen from above.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
Vec3 ToEuler(Quat rotation);  // each in 0..360
Quat AngleAxis(float degrees, Vec3 axis);

// The rotation that turns z towards `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Bounds Including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
};

}  // namespace Engine
