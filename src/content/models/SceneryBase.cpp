/*
 * Draws the scenery of the military base and returns it as named designs, which `AllScenery` turns
 * into parts. Most pieces are a single fixed shape; the flag and the radio mast also carry parts
 * that move.
 */
#include "content/models/SceneryDesign.h"

namespace Content::Models {
namespace {

using namespace Modelling;

Shape SandbagWall() {
    const Vec3 step{kSandbagSize.x, 0, 0};
    // Three bags over four, so each covers a joint below. Raising them by 0.9 of a bag's height
    // sinks them slightly into the lower row.
    const Shape upper = Sandbag(kCanvas).Scaled({1.08f, 1, 0.85f}).Row(3, step * 1.1f).At(0, kSandbagSize.y * 0.9f, 0);
    return Sandbag(kCanvas.Shaded(0.92f)).Row(4, step) + upper;
}

Shape Tent() {
    constexpr float kLength = 4.4f;
    const std::vector<Vec2> section{{-2, 0}, {-1.7f, 1.3f}, {0, 2.5f}, {1.7f, 1.3f}, {2, 0}};
    const Shape canvas = Extrusion(section, kLength, kOlive.Shaded(1.2f)).Yawed(90);
    const Shape doorway = Sheet({{-0.75f, 0, 0}, {0.75f, 0, 0}, {0, 1.9f, 0}}, kRubber).At(0, 0, kLength / 2 + kProud);
    const Shape ridge = Rod({0, 2.5f, -kLength / 2 - 0.25f}, {0, 2.5f, kLength / 2 + 0.25f}, 0.18f, kWoodLight);
    // The upper roof runs from (1.7, 1.3) to (0, 2.5), a slope of 35.2 degrees with its middle at
    // (0.85, 1.9). The star's tilt and place come from that, so change them together with
    // `section`.
    const Shape star = FacingUp(Star(0.65f, kPlaster)).Yawed(-90).Rolled(-35.2f).At(0.85f, 1.9f + 2 * kProud, 0);
    return canvas + doorway + ridge + star.Mirrored();
}

Shape WatchTower() {
    constexpr float kFloor = 4;
    constexpr float kEaves = kFloor + 2.1f;
    // The posts carry on from the platform at 4 m up to the roof at 6.1 m.
    const Shape posts = Rod({1.35f, kFloor, 1.35f}, {1.35f, kEaves, 1.35f}, 0.2f, kWoodDark).Ring(4);
    return LookoutTower(kFloor) + posts + Cone(4, 2.6f, 1.1f, kAllyDark).At(0, kEaves, 0);
}

// The cloth is two panels, the outer trailing the inner, so that a wave runs along it.
SceneryDesign Flag() {
    constexpr float kPole = 7;
    constexpr float kDrop = 1.8f;
    // The cloth's lower edge is at 5.1 m, which leaves its top 0.1 below that of the pole.
    constexpr Vec3 kHoist{0, kPole - kDrop - 0.1f, 0};
    constexpr Vec3 kFold = kHoist + Vec3(1.8f, 0, 0);
    constexpr Vec3 kFly = kFold + Vec3(1.3f, -0.15f, 0);
    // The fly hangs from the cloth, so its 36 degrees add to the cloth's 18. Equal periods keep
    // the lag of 0.3 steady.
    constexpr Motion kTrailing{kFlutter.axis, kFlutter.seconds, 2 * kFlutter.swing, 0.3f};
    const auto panel = [](Vec3 from, Vec3 to) {
        return Sheet({from, to, to + kUp * kDrop, from + kUp * kDrop}, kAlly).TwoSided();
    };
    // `Ring(2)` puts a star on either face, each `kProud` off the cloth. It has to come before the
    // shift to the hoist, or the second star would swing round to the far side of the pole.
    const Shape stars = Star(0.65f, kPlaster).At(0, kDrop / 2, kProud).Ring(2).At(kHoist + kRight);
    const Shape pole =
        Prism(6, 0.7f, 0.35f, kConcrete) + Band(4, 0.11f, kPole, kSilver) + Cone(4, 0.22f, 0.4f, kGold).At(0, kPole, 0);
    return {"Flag",
            pole,
            {{MakePart("Cloth", panel(kHoist, kFold) + stars, kHoist), kFlutter},
             {MakePart("Fly", panel(kFold, kFly), kFold), kTrailing}}};
}

Shape Crates() {
    return Crate(1.3f, kWoodLight, kWood).At(-0.6f, 0, 0) +
           Crate(1, kOlive, kOlive.Shaded(0.75f)).Yawed(20).At(0.8f, 0, 0.3f);
}

SceneryDesign RadioMast() {
    constexpr float kHeight = 8;
    // The shift is part of the shape and the pivot stays at the origin, so the dish circles the
    // mast, once in 5 seconds.
    const Shape dish = Lathe(6, {{0, 0}, {0.9f, 0.35f}}, kPlaster).TwoSided().Pitched(65).At(0, kHeight * 0.86f, 0.4f);
    const Shape mast =
        Trestle(0.8f, 0.12f, kHeight, 3, 0.2f, kSteel) + Cone(4, 0.25f, 0.9f, kFlame).At(0, kHeight - 0.1f, 0);
    return {"RadioMast", mast, {{MakePart("Dish", dish), {.axis = kUp, .seconds = 5}}}};
}

Shape Helipad() {
    constexpr float kHeight = 0.08f;
    // The uprights are 0.6 wide and 2.2 apart, which leaves a gap of 1.6 that the crossbar fills
    // exactly.
    const Shape letter = Patch(0.6f, 3.6f, kPlaster).Row(2, {2.2f, 0, 0}) + Patch(1.6f, 0.6f, kPlaster);
    const Shape ring = Lathe(12, {{4, 0}, {3.6f, 0}}, kHay);
    return Prism(12, 4.5f, kHeight, kSlate) + (FacingUp(letter) + ring).At(0, kHeight + kProud, 0);
}

}  // namespace

std::vector<SceneryDesign> BaseScenery() {
    // The names are what `FindScenery` looks for. An entry with only a name and a shape has
    // nothing that moves.
    return {
        {"Sandbags", SandbagWall()},
        {"Tent", Tent()},
        {"WatchTower", WatchTower()},
        Flag(),
        {"Crates", Crates()},
        {"Barrels", Drum(kOlive, kOlive.Shaded(0.75f)).Scaled(0.85f).At(0, 0, 0.58f).Ring(3)},
        RadioMast(),
        {"TankTrap", Rod({0, 0, 0.85f}, {0, 1.35f, -0.75f}, 0.3f, kGunmetal).Ring(3)},
        {"Helipad", Helipad()},
    };
}

}  // namespace Content::Models
