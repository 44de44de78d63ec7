/*
 * Supplies the body parts of a figure, placed to fit the shared joints in the header, so that
 * separate models can mix them. Parts are drawn where they belong on a standing figure, and faces
 * hidden where two parts meet are left out.
 */
#include "content/models/Anatomy.h"

namespace Content::Models::Modelling {

FigureDesign Humanoid() {
    FigureDesign design;
    design.hip = kHip;
    design.neck = kNeck;
    design.shoulder = kShoulder;
    return design;
}

Shape Trunk(Color shirt, Color belt) {
    // The chest starts at 0.74, where the waist ends, and neither has a face at that joint. It
    // widens upward in x only, so the front stays at kChestFront for things worn on it.
    const Shape chest = Box({0.68f, 0.56f, 2 * kChestFront}, shirt).Without(-kUp).Tapered(1.15f, 1).At(0, 0.74f, 0);
    const Shape waist = Box({0.68f, 0.14f, 2 * kChestFront}, belt).Without(kUp).At(0, 0.6f, 0);
    return chest + waist;
}

Shape Leg(Color trousers, Color boot) {
    const Shape shin = Sleeve({0.26f, 0.48f, 0.28f}, trousers).Tapered(1.15f).At(0, 0.22f, 0);
    const Shape foot = Box({0.31f, 0.22f, 0.46f}, boot).Tapered(0.9f, 0.8f).At(0, 0, 0.05f);
    return (shin + foot).At(kHip.x, 0, 0);
}

Shape Arm(Vec3 shoulder, Vec3 hand, Color sleeve, Color glove) {
    constexpr float kHandSize = 0.2f;
    constexpr float kBehindJoint = 0.12f;
    // Fist and arm meet half a hand short of the target, so the hand's middle lands on `hand`: at
    // a distance of 0.7 the fist covers 0.6 to 0.8. The two points must differ, or there is no
    // direction to aim in.
    const float wrist = Engine::Distance(shoulder, hand) - kHandSize / 2;
    const Shape upper = Box({0.27f, wrist + kBehindJoint, 0.27f}, sleeve).Without(kUp).Tapered(kHandSize / 0.27f);
    const Shape fist = Box(Vec3(kHandSize), glove).Without(-kUp);
    return Aimed(upper.At(0, -kBehindJoint, 0) + fist.At(0, wrist, 0), shoulder, hand);
}

Shape Face(Color skin) { return Sleeve(kFaceSize, skin).At(kNeck); }

// Sits just in front of the face, since a marking in the same plane would flicker.
Shape OnFace(const Shape& marking, float x, float y) { return marking.At(x, y, kFaceSize.z / 2 + kProud); }

Shape Eyes(Color color) { return OnFace(Patch(0.09f, 0.14f, color), 0.14f, 1.5f).Mirrored(); }

}  // namespace Content::Models::Modelling
