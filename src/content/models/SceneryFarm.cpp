/*
 * Builds the farm scenery, from bales and fences to a windmill whose sails turn. Small builders
 * return shapes that FarmScenery names and collects, with the haystack and cottage made directly
 * in the list. Flat details such as doors and hoops are set off from the surface behind them by
 * steps of kProud, so that the two do not lie in the same plane.
 */
#include "content/models/SceneryDesign.h"

namespace Content::Models {
namespace {

using namespace Modelling;

Shape HayBale() {
    constexpr float kRadius = 0.85f;
    const Shape roll = Prism(7, kRadius, 1.4f, kHay).Sideways().Centered();
    // The roll is lifted by 0.85 of its radius, about 0.72. The flat sides of a seven-sided roll
    // lie about 0.77 from its axis, so it settles slightly into the ground whichever way it is
    // turned.
    return (roll + OnBothSides(Disc(5, 0.45f, kOchre), 0.7f, 0, 0)).At(0, kRadius * 0.85f, 0);
}

Shape Fence() {
    // Posts stand at x = -1 and 1 while the rails reach -2 and 2. Panels placed 4 apart therefore
    // join their rails and keep the posts 2 apart.
    const Shape posts = Lathe(3, {{0.17f, 0}, {0.15f, 1.2f}, {0, 1.2f}}, kWoodDark).Row(2, {2, 0, 0});
    const Shape rails = Rod({-2, 0.7f, 0}, {2, 0.7f, 0}, 0.19f, kWoodLight).Row(2, {0, 0.45f, 0});
    return posts + rails;
}

Shape Barn() {
    constexpr Vec3 kSize{7.5f, 3.6f, 10};
    const std::vector<Vec2> gambrel{{-4.1f, 0}, {-2.7f, 2.2f}, {0, 3.3f}, {2.7f, 2.2f}, {4.1f, 0}};
    // The extrusion's profile runs along z until it is yawed by 90 degrees, which turns the gable
    // ends to the front and back. The extra 0.4 of length makes the loft overhang each end wall by
    // 0.2.
    const Shape loft = Extrusion(gambrel, kSize.z + 0.4f, kBarn).Yawed(90).Topped(kSlate, 0.2f).At(0, kSize.y, 0);
    // Three layers one kProud apart: the plaster frame, the red door, then the crossed braces.
    const Shape doors = Patch(3.4f, 3.1f, kPlaster) + Patch(2.9f, 2.6f, kBarn).At(0, 0, kProud) +
                        Patch(0.24f, 3.8f, kPlaster).Rolled(48).Mirrored().At(0, 0, 2 * kProud);
    const Shape hatch = Patch(1.4f, 1.4f, kPlaster) + Patch(1, 1, kHay).At(0, 0, kProud);
    // The doors lie on the wall at z = 5 but the hatch lies on the loft's end at 5.2, hence the
    // extra 0.2. Ring(2) repeats both at the back.
    const Shape ends = doors.At(0, 1.55f, kSize.z / 2 + kProud) + hatch.At(0, 4.9f, kSize.z / 2 + 0.2f + kProud);
    const Shape windows = OnBothSides(Patch(0.9f, 0.9f, kPlaster).Row(3, {3, 0, 0}), kSize.x / 2, 2, 0);
    const Shape cupola = Sleeve({1, 1, 1}, kPlaster) + Cone(4, 1.05f, 0.7f, kBarn).At(kUp);
    // The roof ridge is at 3.6 + 3.3 = 6.9, so the cupola at 6.6 starts inside the roof and leaves
    // no gap over the slopes.
    return Sleeve(kSize, kBarn) + loft + ends.Ring(2) + windows + cupola.At(0, 6.6f, 0);
}

Shape Silo() {
    constexpr float kRadius = 1.9f;
    constexpr float kHeight = 7;
    const Shape hoops = Band(8, kRadius + kProud, 0.25f, kSteel).Row(2, {0, 2.4f, 0}).At(0, kHeight / 2, 0);
    return Band(8, kRadius, kHeight, kSilver) + hoops + Dome(8, kRadius + 0.15f, 1.5f, kBarn).At(0, kHeight, 0);
}

SceneryDesign Windmill() {
    constexpr float kHeight = 6.5f;
    constexpr Vec3 kHub{0, kHeight + 0.5f, 2.1f};
    constexpr float kAxlePitch = 80;
    // The tower's six flat sides lie at 2.4 * cos(30) = 2.08 from the axis at the ground and 1.30
    // at the top, a lean of about 7 degrees. The openings below use that distance and that angle,
    // so a new tower profile needs both worked out again.
    const Shape tower =
        Lathe(6, {{2.4f, 0}, {1.5f, kHeight}}, kLimewash) + Dome(6, 1.9f, 1.9f, kTile).At(0, kHeight, 0);
    const Shape openings = Patch(1.1f, 1.9f, kWoodDark).At(0, 0.95f, 0) + Patch(0.6f, 0.8f, kWindow).At(0, 3.6f, 0);
    const Shape sail = Rod(kZero, {0, 0, 4.6f}, 0.24f, kWoodDark) +
                       FacingUp(Patch(1.15f, 3.4f, kPlaster)).TwoSided().At(0.6f, 0, 2.85f);
    // The sails are laid out flat around the y axis, then tipped by the axle's pitch to face
    // forward and slightly up.
    const Shape sails = (sail.Ring(4).Yawed(25) + Prism(5, 0.35f, 1.2f, kWoodDark).At(0, -0.9f, 0)).Pitched(kAxlePitch);
    // The axis comes from the same pitch as the sails. With a different angle they would wobble
    // out of their own plane as they turn.
    const Motion turning{.axis = Engine::Euler(kAxlePitch, 0, 0) * kUp, .seconds = 9};
    return {"Windmill",
            tower + openings.Pitched(-7).At(0, 0, 2.08f + 2 * kProud),
            {{MakePart("Sails", sails.At(kHub), kHub), turning}}};
}

Shape Tractor() {
    const auto wheels = [](float radius, float z) {
        // The tyre grows outwards from x = 0, so moving it by 0.55, half the body's width, sets
        // its inner face against the body. The centre height of 0.9 of the radius matches how far
        // a seven-sided wheel's flat sides lie from its axis.
        const Shape tyre = Prism(7, radius, 0.45f, kRubber).Sideways();
        return (tyre + Disc(5, radius / 2, kHay).Yawed(90).At(0.45f + kProud, 0, 0))
            .At(0.55f, radius * 0.9f, z)
            .Mirrored();
    };
    const Shape cab = Sleeve({1.1f, 0.9f, 1.1f}, kGlass) + Box({1.3f, 0.15f, 1.35f}, kPlaster).At(0, 0.9f, 0);
    return Box({1.1f, 0.85f, 2.8f}, kTeal).At(0, 0.55f, 0.1f) + cab.At(0, 1.4f, -0.65f) + wheels(0.85f, -0.7f) +
           wheels(0.5f, 1.1f) + Rod({0.3f, 1.4f, 0.9f}, {0.3f, 2.2f, 0.9f}, 0.16f, kGunmetal);
}

Shape Well() {
    // The water disc has a radius of 0.85, wider than the 0.7 opening, so its edge hides under the
    // rim.
    const Shape shaft =
        Lathe(6, {{1, 0}, {1, 0.8f}, {0.7f, 0.8f}}, kStone) + FacingUp(Disc(6, 0.85f, kWindow)).At(0, 0.7f, 0);
    const Shape posts = Rod({0, 0.8f, 0.75f}, {0, 2.1f, 0.75f}, 0.2f, kWoodDark).Ring(2);
    return shaft + posts + Gable({1.7f, 0.7f, 2.1f}, kTile).At(0, 2, 0);
}

}  // namespace

std::vector<SceneryDesign> FarmScenery() {
    return {
        {"HayBale", HayBale()},
        {"Haystack", Lathe(6, {{1.3f, 0}, {1.45f, 0.9f}, {0.8f, 2}, {0, 2.5f}}, kHay).Roughened(0.1f)},
        {"Fence", Fence()},
        {"Barn", Barn()},
        {"Cottage", Farmhouse({4.8f, 2.8f, 6}, kLimewash, kOchre)},
        {"Silo", Silo()},
        Windmill(),
        {"Tractor", Tractor()},
        {"Well", Well()},
    };
}

}  // namespace Content::Models
