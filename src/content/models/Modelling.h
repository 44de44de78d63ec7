#pragma once

#include "content/models/Palette.h"
#include "content/models/Part.h"
#include "engine/mesh/Kit.h"

// The modeller's bench, for this folder's sources alone: the kit and the palette by their short names, and the
// details that many models share.
namespace Content::Models::Modelling {

using namespace Engine::Kit;
using namespace Palette;
using Engine::kForward;
using Engine::kRight;
using Engine::kUp;
using Engine::kZero;
using Engine::Shape;
using Engine::Vec2;
using Engine::Vec3;

// How far a marking floats over its surface, so that the two do not flicker from across the battlefield.
inline constexpr float kProud = 0.025f;

// Puts a marking that faces +z on the right-hand side, `x` from the middle, and its mirror image on the left.
inline Shape OnBothSides(const Shape& marking, float x, float y, float z) {
    return marking.Yawed(90).At(x + kProud, y, z).Mirrored();
}

// Turns a marking that faces +z to face the sky, with its top towards +z.
inline Shape FacingUp(const Shape& marking) { return marking.Pitched(-90).Yawed(180); }

// A standing tube, open at both ends.
inline Shape Band(int sides, float radius, float height, Color color) {
    return Lathe(sides, {{radius, 0}, {radius, height}}, color);
}

// Half a ball, open underneath.
inline Shape Dome(int sides, float radius, float height, Color color) {
    return Lathe(sides, {{radius, 0}, {radius * 0.72f, height * 0.68f}, {0, height}}, color);
}

// A gun barrel that starts at the origin and points along +z.
inline Shape GunBarrel(float radius, float length, Color color) { return Prism(6, radius, length, color).Forward(); }

// The allies' five-pointed star, facing +z.
inline Shape Star(float radius, Color color) {
    const Shape point = Sheet({kZero, Vec3(-0.24f, 0, 0.32f), kForward, Vec3(0.24f, 0, 0.32f)}, color);
    return point.Ring(5).Scaled(radius).Yawed(180).Forward();
}

}  // namespace Content::Models::Modelling
