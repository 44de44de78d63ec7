/*
 * Puts together the flying vehicles from simple shapes, with z forward and the ground at y = 0.
 * Airframe builds the body that the troop helicopter and the player's chopper share, and each of
 * them then adds its own parts; the drone and the rescue helicopter are built from scratch. Rotors
 * and turrets stay out of the hull, each with its own pivot, so they can move by themselves. Many
 * numbers are tied to others, since parts meet only where their ends agree.
 */
#include "content/models/VehicleDesign.h"

namespace Content::Models {
namespace {

using namespace Modelling;

// Turns about y. The bright tips draw the circle that it sweeps.
Shape RotorBlades(int count, float radius, Color tips) {
    // Blade and tip meet at 84 percent of the radius: with a radius of 4, the blade covers 0 to
    // 3.36 and the tip 3.36 to 4. The patches are flat, so they need both sides to be seen from
    // below as well.
    const float width = 0.14f + radius * 0.06f;
    const Shape blade = FacingUp(Patch(width, radius * 0.84f, kRubber)).At(0, 0, radius * 0.42f);
    const Shape tip = FacingUp(Patch(width, radius * 0.16f, tips)).At(0, 0, radius * 0.92f);
    return (blade + tip).TwoSided().Ring(count) + Cone(5, width, width * 0.7f, kSteel).At(0, -0.04f, 0);
}

// Only the side at +x is modelled, then mirrored. The runner's axis lies at 0.08, half its
// thickness, so it rests on y = 0. The struts lean in to 60 percent of `x` at the height `belly`,
// which must lie inside the hull.
Shape Skids(float x, float length, float belly) {
    const Shape runner = Beam({x, 0.08f, -length / 2}, {x, 0.08f, length / 2}, 0.16f, kGunmetal);
    const Shape toe = Rod({x, 0.08f, length / 2}, {x, 0.35f, length / 2 + 0.4f}, 0.18f, kGunmetal);
    const Shape struts = Rod({x, 0.08f, 0}, {x * 0.6f, belly, 0}, 0.16f, kGunmetal).Row(2, {0, 0, length / 2});
    return (runner + toe + struts).Mirrored();
}

// A tube of rockets, centred on the origin.
Shape RocketPod(Color color) {
    // Stands upright first, then is turned to face forward. Centring comes last so that it counts
    // the tips too, 1.6 m in all.
    return (Prism(6, 0.28f, 1.2f, color) + Lathe(6, {{0.22f, 1.2f}, {0, 1.6f}}, kHazard)).Forward().Centered();
}

// The helicopter that both sides fly: a plump cabin, a bubble of glass and a thin tail.
VehicleDesign Airframe(Color body, Color trim, int blades) {
    constexpr float kCabinHeight = 1.6f;  // of its axis
    constexpr Vec3 kTailEnd{0, 2.05f, -5};
    // Profile points are a radius and a place along the axis. Each section starts at the point
    // where the one before ended, such as {1.2, 0.7}; move one without the other and a gap opens.
    // The canopy is separate so that glass goes on it alone, and it is turned forward first
    // because its top is judged as it lies then.
    const Shape cabin = Lathe(8, {{0.4f, -2.1f}, {1.1f, -1.1f}, {1.2f, 0.7f}}, body);
    const Shape stripe = Lathe(8, {{1.2f, 0.7f}, {1.17f, 0.95f}}, trim);
    const Shape canopy = Lathe(8, {{1.17f, 0.95f}, {0.9f, 1.8f}, {0.55f, 2.2f}}, body);
    const Shape nose = Lathe(8, {{0.55f, 2.2f}, {0, 2.4f}}, body);
    const Shape fuselage = (cabin + stripe + nose).Forward() + canopy.Forward().Topped(kGlass, -0.1f);
    // From its root to kTailEnd is about 3.23 m, so the 3.3 m boom runs slightly into the fin and
    // leaves no seam.
    const Shape boom = Aimed(Lathe(6, {{0.48f, 0}, {0.18f, 3.3f}}, body), {0, kCabinHeight, -1.8f}, kTailEnd);
    const Shape fin = Extrusion({{0.5f, -0.2f}, {-0.25f, -0.3f}, {-0.7f, 1.15f}, {-0.25f, 1.15f}}, 0.16f, body);
    const Shape tailplane = Box({1.8f, 0.1f, 0.5f}, trim).At(0, -0.1f, 0.8f);
    // The engine's top, 2.55 + 0.55 = 3.1, carries the mast, whose top at 3.55 is the height of
    // the main rotor's pivot. Change one and the others must follow.
    const Shape engine = Box({1, 0.55f, 1.9f}, kGunmetal).Tapered(0.7f).At(0, 2.55f, -0.4f);
    const Shape mast = Band(5, 0.14f, 0.45f, kSteel).At(0, 3.1f, -0.2f);

    VehicleDesign craft;
    craft.hull =
        fuselage.At(0, kCabinHeight, 0) + boom + (fin + tailplane).At(kTailEnd) + engine + mast + Skids(1.1f, 3, 0.8f);
    // The tail rotor's blades are turned on their side and its axis is kRight to match; with only
    // one of the two changed, it would tumble instead of spin.
    craft.rotors = {{RotorBlades(blades, 4, trim), {0, 3.55f, -0.2f}},
                    {RotorBlades(3, 0.8f, trim).Sideways(), kTailEnd + Vec3(0.2f, 0.6f, -0.3f), kRight}};
    craft.headLight = {0, 1.1f, 2.3f};
    return craft;
}

// The muzzle lies 1.2 m ahead, the length of the barrels, so the two must change together. There
// is one muzzle however many barrels are drawn.
void MountChinGun(VehicleDesign& craft, int barrels, Vec3 pivot) {
    craft.turret = Ball(0.36f, kGunmetal) + GunBarrel(0.08f, 1.2f, kRubber).Row(barrels, {0.18f, 0, 0});
    craft.turretPivot = pivot;
    craft.muzzle = kForward * 1.2f;
}

}  // namespace

// Its troops ride outside, on a step along each flank, where they can be seen.
VehicleDesign HelicopterDesign(const Livery& livery) {
    constexpr float kStep = 0.7f;
    // Rank 1 gives three blades, one barrel and no rockets; rank 2 gives four blades, two barrels
    // and a pod on each side.
    VehicleDesign craft = Airframe(livery.body, livery.trim, 2 + livery.rank);
    // Placed by its top, so the step's surface lies at kStep, the height that the seats and the
    // exit use too. It reaches x = 2, beyond the cabin's 1.2, which leaves room for the seats at
    // 1.62.
    craft.hull += Box({4, 0.14f, 2.2f}, livery.armour).At(0, kStep - 0.14f, -0.1f);
    if (livery.rank > 1) craft.hull += RocketPod(livery.armour).At(1.65f, 0.3f, 0.6f).Mirrored();
    MountChinGun(craft, livery.rank, {0, 0.65f, 1.7f});
    craft.hitBox = {{-1.2f, 0.3f, -3.2f}, {1.2f, 3, 2.4f}};
    craft.weakSpot = {0, 2.6f, -1.75f};
    craft.seats = SeatRows(2, 1.62f, kStep, 0.45f, -1.1f);
    craft.exit = {2, kStep, 0};
    return craft;
}

VehicleDesign DroneDesign(const Livery& livery) {
    constexpr float kReach = 1.15f;
    constexpr float kFanHeight = 1.05f;
    const Shape shell = Lathe(8, {{0, 0.4f}, {0.85f, 0.75f}, {0.62f, 1.2f}, {0, 1.2f}}, livery.body);
    const Shape eye = Ball(0.24f, kLamp).At(0, 0.88f, 0.68f);
    const Shape arm = Beam({0, 0.85f, 0}, {kReach, 0.85f, kReach}, 0.2f, livery.armour);
    const Shape duct = Lathe(8, {{0.76f, -0.12f}, {0.76f, 0.1f}, {0.64f, 0.1f}, {0.64f, -0.12f}}, livery.body);

    VehicleDesign drone;
    // One arm and duct are modelled at the corner (+x, +z), and the ring turns them to all four.
    drone.hull =
        shell + eye + livery.Chevrons(0.7f).At(0, 1.2f, 0) + (arm + duct.At(kReach, kFanHeight, kReach)).Ring(4);
    // These pivots must match the ducts, which is why both use kReach and kFanHeight. The blades'
    // radius of 0.6 just fits the inner wall at 0.64.
    for (const float x : {-kReach, kReach}) {
        for (const float z : {-kReach, kReach})
            drone.rotors.push_back({RotorBlades(2, 0.6f, kPlaster), {x, kFanHeight, z}});
    }
    MountChinGun(drone, livery.rank, {0, 0.36f, 0.1f});
    drone.headLight = {0, 0.88f, 0.95f};
    drone.hitBox = {{-1.5f, 0, -1.5f}, {1.5f, 1.3f, 1.5f}};
    drone.weakSpot = {0, 1, -0.85f};
    return drone;
}

VehicleDesign PlayerChopperDesign() {
    const Shape wings = Box({4.2f, 0.16f, 0.9f}, kAllyDark).At(0, 1.3f, -0.1f);
    VehicleDesign craft = Airframe(kAlly, kPlaster, 4);
    // The pods hang at x = 1.75 under wings that end at 2.1, and their tops, near 1.33, touch the
    // wings' underside at 1.3.
    craft.hull += wings + RocketPod(kSilver).At(1.75f, 1.05f, 0.15f).Mirrored() +
                  OnBothSides(Star(0.38f, kPlaster), 1.1f, 1.8f, 0);
    MountChinGun(craft, 2, {0, 0.65f, 1.7f});
    return craft;
}

VehicleDesign RescueHelicopterDesign() {
    constexpr float kRadius = 1.95f;
    // An eight-sided body is narrower across its flats than its corners: 1.95 * cos(22.5 degrees)
    // is about 1.8. It depends on kRadius and on the 8 in the lathe.
    constexpr float kFlank = 1.8f;    // from the axis to a flat side
    constexpr float kAxis = 2.05f;    // its height
    constexpr float kDoorway = 1.1f;  // half its length
    constexpr float kRoof = kAxis + kFlank;
    const auto section = [](const std::vector<Vec2>& profile, Color color) {
        // Stretches the body sideways so that its flat flanks land exactly at kRescueDoor.x. The
        // scaling comes before the move, and leaves height and length alone.
        return Lathe(8, profile, color).Forward().Scaled({kRescueDoor.x / kFlank, 1, 1}).At(0, kAxis, 0);
    };
    // Stern and bow stop at kDoorway on either side of the middle, and their profiles run in to
    // radius 0 there to close the ends. The open gap between them is the cabin, bridged by the
    // deck and the roof.
    const Shape stern =
        section({{0, -4.6f}, {0.9f, -4.6f}, {kRadius, -3}, {kRadius, -kDoorway}, {0, -kDoorway}}, kAlly);
    const Shape bow = section({{0, kDoorway}, {kRadius, kDoorway}, {kRadius, 2.1f}}, kAlly) +
                      section({{kRadius, 2.1f}, {kRadius, 2.45f}}, kPlaster) +
                      section({{kRadius, 2.45f}, {1.6f, 3.4f}, {0.9f, 4}}, kAlly).Topped(kGlass, -0.1f) +
                      section({{0.9f, 4}, {0, 4.25f}}, kAlly);
    // Lowered by its own thickness, so that its top, where people stand, is level with
    // kRescueCabin.
    const Shape deck =
        Box({2 * kRescueDoor.x, 0.4f, 2 * kDoorway}, kAllyDark).Topped(kSteel).At(kRescueCabin - kUp * 0.4f);
    const Shape roof = Box({2.1f, 0.65f, 2 * kDoorway}, kAlly).Tapered(0.52f, 1).At(0, kRoof - 0.65f, 0);
    const Shape pylons = Box({1, 1.7f, 2}, kPlaster).Tapered(0.6f).At(0, kRoof - 0.7f, -3.3f) +
                         Box({1, 0.45f, 1.3f}, kPlaster).Tapered(0.6f).At(0, kRoof, 1.7f);
    const Shape engines = GunBarrel(0.42f, 1.6f, kSilver).At(0.95f, kRoof - 0.2f, -3.7f).Mirrored();
    const Shape stars = OnBothSides(Star(0.7f, kPlaster), kRescueDoor.x, kAxis, -2.05f) +
                        FacingUp(Star(0.55f, kPlaster)).At(0, kRoof + kProud, -0.4f);

    VehicleDesign craft;
    craft.hull = stern + bow + deck + roof + pylons + engines + stars + Skids(1.4f, 5.5f, 0.8f);
    // The pivots are 5 m apart and the blades 4 m long, so the circles overlap. The rear rotor
    // sits 0.55 higher to pass over the front one, and each pivot lies 0.05 above its pylon.
    craft.rotors = {{RotorBlades(3, 4, kHazard), {0, kRoof + 0.5f, 1.7f}},
                    {RotorBlades(3, 4, kHazard), {0, kRoof + 1.05f, -3.3f}, -kUp}};
    craft.headLight = {0, 1.4f, 4.2f};
    return craft;
}

}  // namespace Content::Models
