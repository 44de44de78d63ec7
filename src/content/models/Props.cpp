/*
 * Builds the explosive props, the pickups and the mounted gun from simple solids, each on the
 * first call of its function and then kept. The explosive ones pass a whole shape and a burst
 * shape through `Bursting`, which adds the shards. Most are drawn about the origin or an axis
 * first and lifted into place last, so that rings and mirror images come out even.
 */
#include "content/models/Props.h"

#include "content/models/Construction.h"

namespace Content::Models {
namespace {

using namespace Modelling;

// Sets both the box's height and the parachute's pivot, which must stay on the lid.
constexpr float kDropBoxSize = 1.9f;

// A yellow diamond with a flame on it, facing +z.
Shape FireSign(float size) {
    const Shape flame =
        Sheet({{0, 0.34f, 0}, {-0.2f, -0.08f, 0}, {-0.1f, -0.25f, 0}, {0.1f, -0.25f, 0}, {0.2f, -0.08f, 0}}, kInk);
    // The gap between flame and diamond is scaled too: at a size of 0.95 it is about 0.024.
    return (Patch(0.74f, 0.74f, kHazard).Rolled(45) + flame.At(0, 0, kProud)).Scaled(size);
}

// What is left of a vessel that has burst: a torn, blackened cup.
Shape BurstShell(float radius, float height) {
    const Shape cup = Lathe(7, {{0, 0.1f}, {radius * 0.85f, 0.1f}, {radius * 1.15f, height}}, kCharred);
    // Roughened before the second side is added, so both sides follow the same torn edge. The
    // inside needs faces because the cup is open.
    return cup.Roughened(height * 0.3f).TwoSided().Topped(kRust.Shaded(0.6f), 0.2f);
}

// Something that explodes and throws a ring of shards.
Breakable Bursting(const Shape& whole, const Shape& remains, Color shards, int count) {
    Breakable prop{MakePart("Intact", whole), MakePart("Remains", remains), {}};
    const Vec3 size = prop.whole.size;
    // One shard is made and then copied with `At`, so the whole ring shares a mesh.
    const Part shard = MakePiece("Shard", Box({0.6f, 0.14f, 0.45f}, shards).Roughened(0.06f).Blended(kCharred, 0.4f));
    for (int i = 0; i < count; ++i) {
        const Vec3 outward = Engine::Euler(0, 360 * static_cast<float>(i) / static_cast<float>(count), 0) * kForward;
        // `outward` has no height, so the shards start level with the middle of the prop. The
        // factor 0.45 keeps their centres just inside the box: a prop 2 m wide puts them 0.9 m
        // out. Four shards stand at 0, 90, 180 and 270 degrees.
        prop.pieces.push_back(shard.At(prop.whole.center + outward * size * 0.45f));
    }
    return prop;
}

}  // namespace

const Breakable& SmallGasTank() {
    static const Breakable tank = [] {
        constexpr float kRadius = 0.95f;
        constexpr float kAxis = 1.25f;
        // Drawn standing, then laid along z by `Forward`. With its axis at 1.25 its underside is
        // at 0.3, so the cradles reach round it.
        const Shape vessel =
            Lathe(8, {{0, -1.75f}, {0.6f, -1.6f}, {kRadius, -1.1f}, {kRadius, 1.1f}, {0.6f, 1.6f}, {0, 1.75f}}, kFlame);
        const Shape straps = Band(8, kRadius + kProud, 0.25f, kPlaster).Centered().Row(2, {0, 1.7f, 0});
        const Shape cradles = Box({1.6f, 0.6f, 0.35f}, kConcrete).Row(2, {0, 0, 1.7f});
        const Shape valve = Prism(6, 0.28f, 0.3f, kHazard).At(0, kAxis + 0.85f, 0);
        // The flats of an eight-sided vessel lie at cos 22.5° = 0.924 of its radius, so 0.93 keeps
        // the sign clear of them.
        return Bursting((vessel + straps).Forward().At(0, kAxis, 0) + cradles + valve +
                            OnBothSides(FireSign(0.95f), kRadius * 0.93f, kAxis, 0),
                        cradles.Blended(kCharred, 0.6f) + BurstShell(kRadius, 0.9f).Scaled({1, 1, 1.6f}), kFlame, 4);
    }();
    return tank;
}

const Breakable& BigGasTank() {
    static const Breakable tank = [] {
        constexpr float kRadius = 2.2f;
        constexpr float kPlinth = 0.3f;
        constexpr float kHeight = 3.2f;
        const Shape plinth = Prism(8, kRadius + 0.35f, kPlinth, kConcrete);
        const Shape vessel = Band(8, kRadius, kHeight, kFlame) + Dome(8, kRadius, 1.1f, kFlame).At(0, kHeight, 0);
        const Shape belt = Band(8, kRadius + kProud, 1.5f, kPlaster).At(0, 1.1f, 0);
        // Four signs, a quarter turn apart, each just off a flat: 2.2 × 0.94 is 2.07, against 2.03
        // for the flat.
        const Shape signs = FireSign(1.35f).At(0, 1.85f, kRadius * 0.94f + kProud).Ring(4);
        const Shape valve = Prism(6, 0.55f, 0.45f, kHazard).At(0, kHeight + 0.85f, 0);
        // Rises just outside the vessel's 2.2 m radius and bends in to the top. The 45 degrees put
        // it between two signs.
        const Shape pipe =
            (Rod({0, 0, 2.25f}, {0, 3.9f, 2.25f}, 0.3f, kSteel) + Rod({0, 3.85f, 2.35f}, {0, 4.15f, 0}, 0.3f, kSteel))
                .Yawed(45);
        return Bursting(plinth + (vessel + belt + signs + valve + pipe).At(0, kPlinth, 0),
                        plinth.Blended(kCharred, 0.6f) + BurstShell(kRadius * 0.9f, 1.4f).At(0, kPlinth, 0), kFlame, 8);
    }();
    return tank;
}

const Breakable& ExplosiveBarrel() {
    static const Breakable barrel = Bursting(Drum(kFlame, kPlaster) + FacingUp(FireSign(0.85f)).At(0, 1.4f + kProud, 0),
                                             BurstShell(0.5f, 0.5f), kFlame, 3);
    return barrel;
}

const Breakable& ExplosiveCrate() {
    static const Breakable crate = [] {
        constexpr float kSize = 1.4f;
        const Shape sign = FireSign(0.95f).At(0, 0, kSize / 2 + kProud);
        // The sign is already half a crate away from the centre, so turning it about the origin
        // lands it on each side and on the lid. This works only while the box is centred; the
        // crate is lifted to the ground afterwards.
        const Shape box = Box(Vec3(kSize), kFlame).Centered() + sign.Ring(4) + FacingUp(sign);
        // The bands are 1.22 m apart and 0.18 high, so their outer edges meet the top and bottom
        // of the crate.
        const Shape battens =
            Sleeve({kSize + 0.08f, 0.18f, kSize + 0.08f}, kWoodDark).Centered().Row(2, {0, kSize - 0.18f, 0});
        const Shape embers = Box({kSize, 0.14f, 0.3f}, kCharred).Roughened(0.05f).At(0, 0, 0.4f).Ring(3);
        return Bursting((box + battens).At(0, kSize / 2, 0), embers, kWood, 4);
    }();
    return crate;
}

const Part& Mine() {
    // Each tier is narrower and stands higher than the one below, so no two tops share a plane.
    static const Part mine =
        MakePart("Mine", Prism(8, 0.7f, 0.22f, kGunmetal).Tapered(0.85f) + Prism(8, 0.45f, 0.28f, kHazard) +
                             Dome(6, 0.22f, 0.18f, kEnemy).At(0, 0.28f, 0));
    return mine;
}

const Part& AirDropBox() {
    static const Part box = [] {
        const Shape star = Star(0.58f, kPlaster).At(0, 0, kDropBoxSize / 2 + kProud);
        // The posts stick out 0.06 past the box's sides and 0.03 past its top, so the faces do not
        // coincide.
        const Shape corners = Box({0.3f, kDropBoxSize + 0.06f, 0.3f}, kHazard).Centered().At(0.86f, 0, 0.86f).Ring(4);
        const Shape whole = Box(Vec3(kDropBoxSize), kSupply).Centered() + corners + star.Ring(4) + FacingUp(star);
        return MakePart("Box", whole.At(0, kDropBoxSize / 2, 0));
    }();
    return box;
}

const Part& Parachute() {
    static const Part parachute = [] {
        constexpr int kGores = 12;
        constexpr float kRadius = 2.3f;
        constexpr float kCords = 2.7f;
        const auto gore = [](Color color) {
            const auto rib = [](float side, float radius, float height) {
                // A gore spans 15 degrees either side of its middle; `radius` is a share of the
                // canopy's, while `height` is in metres.
                return Engine::Euler(0, side * 180 / kGores, 0) * Vec3(0, height, radius * kRadius);
            };
            return Sheet({rib(-1, 1, 0), rib(1, 1, 0), rib(1, 0.85f, 0.8f), rib(-1, 0.85f, 0.8f)}, color) +
                   Sheet({rib(-1, 0.85f, 0.8f), rib(1, 0.85f, 0.8f), rib(1, 0.5f, 1.35f), rib(-1, 0.5f, 1.35f)},
                         color) +
                   Sheet({rib(-1, 0.5f, 1.35f), rib(1, 0.5f, 1.35f), rib(0, 0, 1.55f)}, color);
        };
        // A pair of gores in two colours covers 60 degrees, and six pairs close the circle.
        // `kGores` must be even for this.
        const Shape canopy = (gore(kSupply) + gore(kPlaster).Yawed(360.0f / kGores)).Ring(kGores / 2).TwoSided();
        const Shape cords = Rod(kZero, {0, kCords, kRadius * 0.96f}, 0.07f, kPlaster).Ring(6);
        // Built with the cords meeting at the origin, then only the pivot is moved up to the lid;
        // the mesh is not shifted.
        return MakePart("Parachute", canopy.At(0, kCords, 0) + cords).At({0, kDropBoxSize, 0});
    }();
    return parachute;
}

const Part& Coin() {
    static const Part coin = [] {
        constexpr float kThickness = 0.14f;
        // Disc and star float at different heights so that neither flickers against the other;
        // `Ring(2)` repeats them on the back.
        const Shape face = Disc(10, 0.4f, kHazard).At(0, 0, kProud) + Star(0.3f, kGold).At(0, 0, 2 * kProud);
        return MakePart(
            "Coin", Prism(10, 0.5f, kThickness, kGold).Forward().Centered() + face.At(0, 0, kThickness / 2).Ring(2));
    }();
    return coin;
}

const MountedGun& FirstPersonGun() {
    static const MountedGun gun = [] {
        constexpr Vec3 kTrunnion{0, 1.1f, 0};
        constexpr float kBarrelLength = 1.3f;
        const Shape pedestal = Lathe(8, {{0.55f, 0}, {0.18f, 0.25f}, {0.14f, kTrunnion.y}}, kGunmetal);
        const Shape receiver = BevelBox({0.42f, 0.4f, 1}, 0.07f, kAlly).Centered();
        const Shape grips = Beam({0.16f, -0.14f, -0.62f}, {0.16f, 0.14f, -0.55f}, 0.07f, kRubber).Mirrored();
        const Shape sight = Box({0.03f, 0.12f, 0.05f}, kHazard).At(0, 0.2f, 0.35f);
        // Six thin barrels off the axis, held by two collars, so that the spin can be seen.
        const Shape barrels = Prism(5, 0.045f, kBarrelLength, kGunmetal).At(0.1f, 0, 0).Ring(6) +
                              Prism(8, 0.18f, 0.07f, kSteel).Row(2, {0, 0.6f, 0}).At(0, 0.85f, 0);
        const Shape rounds = Prism(4, 0.04f, 0.3f, kGold).At(0.17f, 0, 0).Ring(10) + Prism(8, 0.14f, 0.3f, kRubber);

        MountedGun parts;
        parts.base = MakePart("Base", pedestal);
        // The moving parts are drawn round their own axes and then given a pivot in the model, so
        // each turns in place.
        parts.body = MakePart("Body", receiver + grips + sight).At(kTrunnion);
        parts.barrel = MakePart("Barrel", barrels.Forward()).At(kTrunnion + kForward * 0.5f);
        parts.beltWheel = MakePart("BeltWheel", rounds.Forward().Centered()).At(kTrunnion - kRight * 0.36f);
        parts.shell = MakePiece("Shell", GunBarrel(0.03f, 0.14f, kGold).Centered());
        // The barrel starts 0.5 ahead of the trunnion and is 1.3 long, so the muzzle is at z =
        // 1.8.
        parts.muzzle = parts.barrel.pivot + kForward * kBarrelLength;
        parts.shellPort = kTrunnion + kRight * 0.25f;
        return parts;
    }();
    return gun;
}

}  // namespace Content::Models
