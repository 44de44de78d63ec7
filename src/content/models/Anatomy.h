#pragma once

#include "content/models/FigureDesign.h"
#include "content/models/Modelling.h"

// The body that soldiers, zombies and cyborgs have in common: a toy's, with a big head and short legs.
namespace Content::Models::Modelling {

inline constexpr Vec3 kHip{0.19f, 0.66f, 0};
inline constexpr Vec3 kNeck{0, 1.28f, 0};
inline constexpr Vec3 kShoulder{0.47f, 1.16f, 0};
inline constexpr Vec3 kFaceSize{0.6f, 0.41f, 0.56f};
inline constexpr float kBrow = 1.68f;  // where a hat sits
inline constexpr float kChestFront = 0.25f;

// The joints alone, with no limbs yet.
FigureDesign Humanoid();

Shape Trunk(Color shirt, Color belt);
Shape Leg(Color trousers, Color boot);

// Reaches from a shoulder to a hand.
Shape Arm(Vec3 shoulder, Vec3 hand, Color sleeve, Color glove);

// The sides of a head, open at the top for a hat.
Shape Face(Color skin);

// Puts a marking on the face, `x` right of its middle.
Shape OnFace(const Shape& marking, float x, float y);

Shape Eyes(Color color);

}  // namespace Content::Models::Modelling
