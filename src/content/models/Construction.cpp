/*
 * Builds houses, towers and stores out of a few shared pieces. Walls stand on y = 0 around the
 * middle, and the roofs are lifted by the walls' height, so both must be given the same size. Flat
 * details such as doors and windows are set off the surface in steps of kProud, and a larger step
 * lies in front of a smaller one.
 */
#include "content/models/Construction.h"

namespace Content::Models::Modelling {
namespace {

// Spread along a wall of that length, which lies in z = 0.
Shape WindowRow(float length, float height) {
    constexpr float kSpacing = 2.2f;
    // The count is rounded down and the spacing then stretched to fill the wall: 5 m gives two
    // windows 2.5 m apart. A wall shorter than 2.2 m still gets one.
    const int count = std::max(1, static_cast<int>(length / kSpacing));
    return Patch(0.8f, 0.9f, kWindow).Row(count, {length / static_cast<float>(count), 0, 0}).At(0, height, 0);
}

}  // namespace

Shape Walls(Vec3 size, Color color, Color door) {
    constexpr float kWideWall = 4;
    const float sill = size.y * 0.6f;
    const float front = size.z / 2 + kProud;
    const float doorHeight = std::min(2.1f, size.y * 0.8f);
    // Narrow fronts get no windows, which would crowd the door; an empty shape adds nothing to the
    // sum.
    const Shape besideDoor =
        size.x > kWideWall ? Patch(0.8f, 0.9f, kWindow).At(size.x * 0.31f, sill, front).Mirrored() : Shape();
    // The back row is placed on the front and then turned half round, so it ends up just outside
    // the rear wall.
    return Sleeve(size, color) + besideDoor + Patch(1.2f, doorHeight, door).At(0, doorHeight / 2, front) +
           WindowRow(size.x, sill).At(0, 0, front).Yawed(180) + OnBothSides(WindowRow(size.z, sill), size.x / 2, 0, 0);
}

Shape PitchedRoof(Vec3 size, float rise, Color roof, Color gables, Season season) {
    constexpr float kOverhang = 0.4f;
    constexpr float kThickness = 0.22f;
    const Vec2 ridge{0, rise};
    // The eave continues the line of the slope past the wall. For a width of 6 and a rise of 2.28
    // it lies at x = 3.4, y = -0.3. The width must not be zero, as it divides here.
    const Vec2 eave{size.x / 2 + kOverhang, -rise * kOverhang / (size.x / 2)};
    // A slab from the ridge down `share` of the slope. Each layer lies on the one before, and is a little shorter.
    const auto course = [&](float layer, float share, Color color) {
        const Vec2 edge = Engine::Lerp(ridge, eave, share);
        const Vec2 lift{0, kThickness};
        const Shape slab =
            Extrusion({ridge, edge, edge + lift, ridge + lift}, size.z + kOverhang * (2 - layer / 2), color);
        // The profile is turned to run along z, then loses its face at the ridge, where the
        // mirrored half meets it, and its underside. Both are picked by direction, so this must
        // come after the turn.
        return slab.Yawed(90)
            .Without(-kRight)
            .Without(-Engine::Normalized({rise, size.x / 2, 0}))
            .At(0, layer * kThickness, 0);
    };
    const Shape upper = season == Season::Winter ? course(1, 0.76f, kSnow) : course(1, 0.55f, roof.Shaded(1.08f));
    const Shape gable = Sheet({{-size.x / 2, 0, 0}, {size.x / 2, 0, 0}, {0, rise, 0}}, gables).At(0, 0, size.z / 2);
    return ((course(0, 1, roof) + upper).Mirrored() + gable.Ring(2)).At(0, size.y, 0);
}

Shape Farmhouse(Vec3 size, Color walls, Color roof, Season season) {
    const float rise = size.x * 0.38f;
    // A quarter of the width out, the slope is at half the rise. The chimney starts at 0.4 of the
    // rise, below the tiles, and ends at 1.4, above the ridge.
    const Shape chimney =
        Box({0.7f, rise, 0.7f}, kStone).Topped(kGunmetal).At(size.x / 4, size.y + rise * 0.4f, -size.z / 4);
    const Shape attic = Disc(6, 0.4f, kWindow).At(0, size.y + rise * 0.35f, size.z / 2 + kProud);
    return Walls(size, walls, kWoodDark) + PitchedRoof(size, rise, roof, walls, season) + chimney + attic;
}

Shape MudHouse(Vec3 size) {
    const Shape parapet = Box({size.x + 0.3f, 0.45f, size.z + 0.3f}, kAdobe.Shaded(1.06f));
    const Shape terrace = FacingUp(Patch(size.x - 0.5f, size.z - 0.5f, kSandstone)).At(0, 0.45f + kProud, 0);
    const Shape rafters = Rod({0, 0, -size.z / 2 - 0.5f}, {0, 0, size.z / 2 + 0.5f}, 0.26f, kWoodDark);
    return Walls(size, kAdobe, kTeal) +
           (parapet + terrace + rafters.Row(3, {size.x / 3, 0, 0}).At(0, -0.3f, 0)).At(0, size.y, 0);
}

Shape Storehouse(Vec3 size, Color walls) {
    // Twice kProud puts this wide door in front of the one that Walls has already set at one
    // kProud.
    const Shape door = Patch(size.x * 0.42f, size.y * 0.75f, kSilver).At(0, size.y * 0.375f, size.z / 2 + 2 * kProud);
    const Shape vents = Box({0.9f, 0.85f, 0.9f}, kSteel).Row(2, {0, 0, size.z / 2});
    const float rise = size.x * 0.18f;
    return Walls(size, walls, kSilver) + door + PitchedRoof(size, rise, kSlate, walls, Season::Winter) +
           vents.At(0, size.y + rise, 0);
}

Shape Trestle(float foot, float top, float height, int storeys, float thickness, Color color) {
    // The corner of a face at a given storey, with `side` choosing left or right. For the lookout,
    // 1.55 at the foot and 1.15 at the top give 1.35 halfway. `storeys` must be at least 1, as it
    // divides.
    const auto legAt = [&](int storey, float side) {
        const float t = static_cast<float>(storey) / static_cast<float>(storeys);
        const float reach = Engine::Lerp(foot, top, t);
        return Vec3(reach * side, height * t, reach);
    };
    Shape face = Rod(legAt(0, 1), legAt(storeys, 1), thickness, color);
    for (int storey = 0; storey < storeys; ++storey) {
        // The side flips each storey, so every brace starts where the last one ended and they
        // climb in a zigzag. A face has just one leg, since the ring supplies the other three.
        const float side = storey % 2 == 0 ? 1 : -1;
        face += Rod(legAt(storey, side), legAt(storey + 1, -side), thickness * 0.55f, color);
    }
    return face.Ring(4);
}

Shape LookoutTower(float floor) {
    const Shape platform = Box({kLookoutWidth, 0.25f, kLookoutWidth}, kWoodLight).At(0, floor - 0.25f, 0);
    // Each wall is shorter than the platform by its own thickness and shifted by half of that,
    // from -1.34 to 1.5. Turned four ways, they meet at the corners without overlapping.
    const Shape parapet = Box({kLookoutWidth - 0.16f, 0.7f, 0.16f}, kWood).At(0.08f, floor, kLookoutWidth / 2 - 0.08f);
    return Trestle(1.55f, 1.15f, floor - 0.2f, 2, 0.38f, kWoodDark) + platform + parapet.Ring(4);
}

Shape Sandbag(Color color) { return Box(kSandbagSize, color).Tapered(0.86f, 0.7f); }

Shape Crate(float size, Color boards, Color battens) {
    const Shape panel =
        Patch(0.76f, 0.76f, boards).At(0, 0, kProud) + Patch(0.13f, 1.02f, battens).Rolled(45).At(0, 0, 2 * kProud);
    // Built one metre wide and scaled at the end, so the gaps between layers grow with the crate.
    // Four sides and the top get a panel; the underside has none.
    return (Box(Engine::kOne, battens) + panel.At(0, 0.5f, 0.5f).Ring(4) + FacingUp(panel).At(kUp)).Scaled(size);
}

Shape Drum(Color color, Color band) {
    constexpr float kRadius = 0.55f;
    // The band covers 0.5 to 0.9 of the height of 1.4, so it sits in the middle, and is slightly
    // wider than the drum to show outside it.
    return Prism(7, kRadius, 1.4f, color) + Band(7, kRadius + kProud, 0.4f, band).At(0, 0.5f, 0);
}

}  // namespace Content::Models::Modelling
