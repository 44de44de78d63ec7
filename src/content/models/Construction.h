#pragma once

#include "content/models/Modelling.h"

// The builder's yard: what houses, towers and stores are put together from, whether they are scenery or can be
// destroyed.
namespace Content::Models::Modelling {

// Walls of `size` with a door in front (+z) and a row of windows on every other side.
Shape Walls(Vec3 size, Color color, Color door);

enum class Season { Summer, Winter };

// Sits on walls of `size`, with its ridge along z, and overhangs them. In winter snow covers all but the eaves.
Shape PitchedRoof(Vec3 size, float rise, Color roof, Color gables, Season season);

Shape Farmhouse(Vec3 size, Color walls, Color roof, Season season = Season::Summer);
Shape MudHouse(Vec3 size);
Shape Storehouse(Vec3 size, Color walls);

// Four braced legs that lean in from `foot` to `top`, each the distance of a leg from the middle along x and z.
Shape Trestle(float foot, float top, float height, int storeys, float thickness, Color color);

// A timber tower with a walled platform at `floor`.
Shape LookoutTower(float floor);
inline constexpr float kLookoutWidth = 3;

Shape Sandbag(Color color);
inline constexpr Vec3 kSandbagSize{1, 0.45f, 0.85f};

Shape Crate(float size, Color boards, Color battens);
Shape Drum(Color color, Color band);

}  // namespace Content::Models::Modelling
