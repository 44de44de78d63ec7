/*
 * Draws the tank, the troop carrier, the truck, the gun car and the boat for a given livery. Each
 * function assembles plain shapes into a hull, adds a turret if there is one, and then sets the
 * points that go with them, such as hubs, seats and hit box. Forward is +z, right is +x, and
 * wheels and tracks touch the ground at y = 0. BuildVehicle takes hit box, weak spot, seats and
 * exit from the first livery alone, so these must not vary with rank. The points are plain numbers
 * that follow the shapes, so whoever moves a shape must move them too.
 */
#include "content/models/VehicleDesign.h"

namespace Content::Models {
namespace {

using namespace Modelling;

// A pair of lamps, the right one at `at`.
Shape HeadLamps(Vec3 at) { return Box({0.36f, 0.3f, 0.2f}, kLamp).Without(-kForward).At(at).Mirrored(); }

// An open box to ride in, whose floor is at y = 0.
Shape TroopBay(Vec3 size, Color walls, Color floor) {
    constexpr float kWall = 0.18f;
    // Set in by half a wall, so that the outer faces keep to `size.x`. The front is left open, for
    // the caller to close with a cab or a nose.
    const Shape sides = Box({kWall, size.y, size.z}, walls).At((size.x - kWall) / 2, 0, 0).Mirrored();
    const Shape tailgate = Box({size.x - 2 * kWall, size.y * 0.7f, kWall}, walls).At(0, 0, (kWall - size.z) / 2);
    // Reaches to the middle of the side walls, so that no gap shows along the edges.
    return sides + tailgate + FacingUp(Patch(size.x - kWall, size.z - kWall, floor)).At(0, kProud, 0);
}

// The right-hand track, centred on x = 0, with its road wheels painted on.
Shape Caterpillar(float length, float height, float width, int wheels) {
    // The outline is given as (z, y). A length of 4.9 and a height of 1.1 put `end` at 2.45 and
    // `toe`, where the belt leaves the ground, at 1.845.
    const float end = length / 2;
    const float toe = end - height * 0.55f;
    const Shape belt = Extrusion(
        {{-toe, 0}, {toe, 0}, {end, height * 0.6f}, {end - 0.2f, height}, {0.2f - end, height}, {-end, height * 0.6f}},
        width, kRubber);
    // Only the outer face, at +x, gets wheels; mirroring the finished track gives the left one its
    // own.
    const Shape wheel = Disc(6, height * 0.34f, kSteel).Yawed(90).At(width / 2 + kProud, height * 0.45f, 0);
    // Spreads the wheels from toe to toe: five of them stand 0.92 apart. There must be at least
    // two, as the gap is divided by `wheels - 1`.
    return belt + wheel.Row(wheels, {0, 0, 2 * toe / static_cast<float>(wheels - 1)});
}

// Bolt-on plates that the higher ranks carry along each side.
Shape SideArmour(const Livery& livery, Vec3 at, int plates) {
    // An empty shape adds nothing, so callers can add the plates whatever the rank.
    if (livery.rank < 2) return {};
    return Box({0.16f, 0.6f, 0.95f}, livery.armour).Row(plates, {0, 0, 1.08f}).At(at).Mirrored();
}

// A bumper, which the highest rank sharpens.
Shape Ram(const Livery& livery, float width, Vec3 at) {
    Shape ram = Box({width, 0.32f, 0.3f}, livery.rank < 2 ? kGunmetal : livery.armour);
    // Drawn as an upright four-sided point, then tipped forward and set in the middle of the
    // bumper's front face.
    const Shape spike = Lathe(4, {{0.2f, 0}, {0, 0.65f}}, livery.trim).Forward().At(0, 0.16f, 0.15f);
    if (livery.rank > 2) ram += spike.Row(4, {width / 4, 0, 0});
    return ram.At(at);
}

// Glazed all round, under a solid roof.
Shape Cab(Vec3 size, Color color) {
    constexpr float kTaper = 0.86f;
    // The pillars below use the same taper, so that they follow the corners of the glass. With a
    // width of 2.36 they lean in from x = 1.18 to 1.01.
    const Shape glass = Sleeve(size, kGlass).Tapered(kTaper);
    Shape pillars;
    for (const float z : {-size.z / 2, size.z / 2}) {
        pillars += Rod({size.x / 2, 0, z}, Vec3(size.x / 2 * kTaper, size.y, z * kTaper), 0.2f, color).Mirrored();
    }
    // Wider than the tapered top of the glass, 0.94 against 0.86, so the roof overhangs it a
    // little.
    return glass + pillars + Box({size.x * 0.94f, 0.16f, size.z * 0.94f}, color).At(0, size.y, 0);
}

}  // namespace

VehicleDesign TankDesign(const Livery& livery) {
    constexpr float kDeck = 1.55f;
    const float gunLength = livery.rank == 1 ? 2.7f : 3.3f;
    const Shape body =
        Extrusion({{-2.2f, 0.5f}, {2, 0.5f}, {2.45f, 1}, {1.5f, kDeck}, {-2.2f, kDeck}}, 2.2f, livery.body);
    const Shape guard = Box({0.95f, 0.22f, 4.7f}, kEnemyDark).Tapered(1, 0.9f).At(0, 1.1f, 0);
    const Shape vents = FacingUp(Patch(1.4f, 0.12f, kRubber)).Row(3, {0, 0, 0.22f}).At(0, kDeck + kProud, -1.7f);

    const Shape dome = BevelBox({2.1f, 1.05f, 2.3f}, 0.28f, livery.body).Tapered(0.85f);
    const Shape mantlet = Box({livery.rank > 2 ? 1.25f : 0.8f, 0.62f, 0.5f}, livery.armour).At(0, 0.2f, 1.1f);
    // The collar overlaps the barrel by 0.05 and ends at `gunLength`: for 2.7, the barrel stops at
    // 2.3 and the collar runs from 2.25 to 2.7. The muzzle point relies on this.
    const Shape gun =
        GunBarrel(0.17f, gunLength - 0.4f, kGunmetal) + GunBarrel(0.26f, 0.45f, kRubber).At(0, 0, gunLength - 0.45f);
    const Shape aerial = Rod({-0.65f, 0.9f, -0.8f}, {-0.7f, 2.1f, -1.05f}, 0.06f, kRubber);
    const Shape pods = Box({0.5f, 0.6f, 1.3f}, livery.armour).At(1.15f, 0.3f, -0.15f).Mirrored();

    VehicleDesign tank;
    // Track and guard are moved out before they are mirrored, which makes the pair. The track's
    // outer face is then at x = 1.775, and the plates at 1.88 just clear it.
    tank.hull = body + (Caterpillar(4.9f, 1.1f, 0.85f, 5) + guard).At(1.35f, 0, 0).Mirrored() + vents +
                HeadLamps({0.7f, 1.1f, 2.2f}) + SideArmour(livery, {1.88f, 0.62f, 0}, 4);
    // Everything here is drawn round the turret's pivot. The third rank has two guns, 0.31 either
    // side of the middle, and the wider mantlet covers both.
    tank.turret = dome + mantlet + aerial + livery.Chevrons(1).At(0, 1.05f, 0) +
                  gun.Row(livery.rank > 2 ? 2 : 1, {0.62f, 0, 0}).At(0, 0.52f, 0);
    if (livery.rank > 1) tank.turret += pods;
    // Sunk slightly into the deck, so that no gap shows under the turret as it turns.
    tank.turretPivot = {0, kDeck - 0.05f, 0};
    // Stays on the centre line, between the barrels when there are two.
    tank.muzzle = {0, 0.52f, gunLength};
    tank.headLight = {0, 1.3f, 2.5f};
    // The top is the pivot's 1.5 plus the dome's 1.05. No hubs are set, since the tracks are part
    // of the hull.
    tank.hitBox = {{-1.8f, 0, -2.45f}, {1.8f, 2.55f, 2.45f}};
    tank.weakSpot = {0, 1.6f, -2.5f};
    return tank;
}

VehicleDesign TransportDesign(const Livery& livery) {
    constexpr float kFloor = 1.2f;
    constexpr float kRoof = 2.25f;
    // Widens from 2.3 to 2.76 at the top, where it meets the nose and the bay at floor height.
    const Shape belly = Box({2.3f, 0.7f, 5.8f}, kEnemyDark).Tapered(1.2f, 1).At(0, 0.5f, -0.1f);
    const Shape nose =
        Extrusion({{0.7f, kFloor}, {3.2f, kFloor}, {3.1f, 1.55f}, {2.1f, kRoof}, {0.7f, kRoof}}, 2.76f, livery.body);
    // The nose slopes from (3.1, 1.55) back to (2.1, 2.25), which is 55 degrees from upright, and
    // passes through z = 2.4, y = 2.04. The slits are raised by kProud before they are tilted, so
    // that they stand off along the slope.
    const Shape slits = Patch(0.85f, 0.32f, kGlass).At(0.58f, 0, kProud).Mirrored().Pitched(-55).At(0, 2.04f, 2.4f);
    const Shape badge = livery.Chevrons(0.55f).At(1, kRoof, 1.4f).Mirrored();

    VehicleDesign carrier;
    // The bay runs from z = -3 to 0.7, where the nose begins and closes its open front.
    carrier.hull = belly + nose + slits + badge +
                   TroopBay({2.76f, 0.95f, 3.7f}, livery.body, kGunmetal).At(0, kFloor, -1.15f) +
                   HeadLamps({1, 1.2f, 3.2f}) + Ram(livery, 2.4f, {0, 0.75f, 2.95f}) +
                   SideArmour(livery, {1.44f, 1.42f, -0.6f}, 4);
    MountGun(carrier, livery, {0, kRoof, 1.4f}, 1);
    // A hub's height is also its wheel's radius, so raising a hub makes the wheel bigger.
    carrier.hubs = {{1.3f, 0.62f, 1.9f}, {1.3f, 0.62f, -0.6f}, {1.3f, 0.62f, -2}};
    carrier.headLight = {0, 1.4f, 3.3f};
    carrier.hitBox = {{-1.5f, 0, -3}, {1.5f, 2.2f, 3.2f}};
    carrier.weakSpot = {0, 1.75f, 3.1f};
    // Rows at z = -2.3, -1.2 and -0.1, all within the bay, starting with the one nearest the exit.
    carrier.seats = SeatRows(3, 0.58f, kFloor, -2.3f, 1.1f);
    carrier.exit = {0.9f, kFloor, -2.8f};
    return carrier;
}

VehicleDesign TruckDesign(const Livery& livery) {
    constexpr float kFloor = 1.3f;
    constexpr float kBonnet = 1.8f;
    const Shape chassis = Box({1.7f, 0.5f, 6}, kGunmetal).At(0, 0.6f, 0);
    // The slab's top is at kFloor, where the bay's floor lies.
    const Shape bed = Box({2.7f, 0.2f, 3.7f}, kEnemyDark).At(0, kFloor - 0.2f, -1.3f) +
                      TroopBay({2.7f, 0.7f, 3.7f}, livery.body, kWood).At(0, kFloor, -1.3f);
    const Shape doors = Box({2.4f, 1.1f, 1.5f}, livery.body).At(0, 0.85f, 1.35f);
    const Shape bonnet = BevelBox({1.8f, kBonnet - 0.8f, 1.5f}, 0.18f, livery.body).At(0, 0.8f, 2.55f);
    const Shape grille = Patch(1.1f, 0.09f, kRubber).Row(3, {0, 0.19f, 0}).At(0, 1.32f, 3.3f + kProud);
    const Shape wings = Box({0.65f, 0.28f, 1.5f}, kEnemyDark).Tapered(1, 0.65f).At(1.15f, 1.18f, 2.35f).Mirrored();
    const Shape exhaust = Prism(5, 0.13f, 2.1f, kSilver).Topped(kInk).At(1.28f, 1.1f, 0.7f);

    VehicleDesign truck;
    // The cab starts at 1.95, the top of the doors, which are 1.1 high and stand at 0.85.
    truck.hull = chassis + bed + doors + Cab({2.36f, 0.72f, 1.46f}, livery.body).At(0, 1.95f, 1.35f) + bonnet + grille +
                 wings + exhaust + livery.Chevrons(0.9f).At(0, kBonnet, 2.62f) + HeadLamps({1.12f, 1.3f, 3}) +
                 Ram(livery, 2.5f, {0, 0.55f, 3.3f}) + SideArmour(livery, {1.42f, 1.5f, -1.3f}, 3);
    truck.hubs = {{1.15f, 0.62f, 2.35f}, {1.15f, 0.62f, -0.9f}, {1.15f, 0.62f, -2.25f}};
    truck.headLight = {0, 1.4f, 3.5f};
    truck.hitBox = {{-1.4f, 0, -3.15f}, {1.4f, 2.2f, 3.4f}};
    truck.weakSpot = {0, 3.15f, 1.3f};
    truck.seats = SeatRows(3, 0.58f, kFloor, -2.4f, 1.1f);
    truck.exit = {0.9f, kFloor, -3};
    return truck;
}

VehicleDesign GunCarDesign(const Livery& livery) {
    constexpr float kFloor = 0.9f;
    constexpr float kBonnet = 1.45f;
    const Shape pan = Box({2.2f, 0.45f, 4}, kEnemyDark).At(0, 0.45f, 0);
    const Shape bonnet = Extrusion({{0.4f, kFloor}, {2.15f, kFloor}, {2.15f, 1.25f}, {1.9f, kBonnet}, {0.4f, kBonnet}},
                                   2.3f, livery.body);
    const Shape frame =
        Box({2.2f, 0.6f, 0.12f}, livery.armour) + Patch(1.9f, 0.38f, kGlass).At(0, 0.32f, 0.06f + kProud);
    const Shape rollBar = Beam({1.05f, kFloor, -1.75f}, {0.9f, 2.2f, -1.6f}, 0.15f, kGunmetal).Mirrored() +
                          Beam({-0.95f, 2.2f, -1.6f}, {0.95f, 2.2f, -1.6f}, 0.15f, kGunmetal);
    // Spaced 2.6 apart, to sit over the hubs at z = 1.3 and -1.3.
    const Shape guards = Box({0.5f, 0.2f, 1.3f}, livery.armour).Tapered(1, 0.7f).Row(2, {0, 0, 2.6f});

    VehicleDesign car;
    // The frame is tilted before it is moved, so that it leans back about its own foot, just
    // inside the bonnet. No turret is set, so AddVehicle makes neither turret nor muzzle for this
    // car.
    car.hull = pan + bonnet + TroopBay({2.3f, 0.55f, 2.4f}, livery.body, kGunmetal).At(0, kFloor, -0.8f) +
               frame.Pitched(-22).At(0, kBonnet - 0.05f, 0.55f) + rollBar + guards.At(1.3f, 1.18f, 0).Mirrored() +
               livery.Chevrons(0.95f).At(0, kBonnet, 1.3f) + HeadLamps({0.72f, 0.95f, 2.2f}) +
               Ram(livery, 2.1f, {0, 0.5f, 2.15f});
    car.hubs = {{1.25f, 0.62f, 1.3f}, {1.25f, 0.62f, -1.3f}};
    car.headLight = {0, 1.1f, 2.4f};
    car.hitBox = {{-1.4f, 0, -2}, {1.4f, 1.5f, 2.3f}};
    car.weakSpot = {0, 1.7f, -2.15f};
    car.seats = SeatRows(1, 0.5f, kFloor, -0.7f, 0);
    car.exit = {1.1f, kFloor, -0.7f};
    return car;
}

VehicleDesign BoatDesign(const Livery& livery) {
    constexpr float kDeck = 0.7f;
    constexpr float kDraught = 0.4f;
    // Drawn from above, as (z, x), and then laid flat.
    const auto slab = [](float height, Color color) {
        const std::vector<Vec2> plan{{-3.4f, -1.5f}, {1.4f, -1.6f}, {3, -1},      {4.1f, 0},
                                     {3, 1},         {1.4f, 1.6f},  {-3.4f, 1.5f}};
        // The extrusion is centred on x = 0, so once it is rolled flat it has to rise by half its
        // height to stand on y = 0.
        return Extrusion(plan, height, color).Rolled(90).At(0, height / 2, 0);
    };
    // From -0.4, a height of 0.9 reaches 0.5, just where the gunwale starts. Narrowing to 0.75 and
    // flaring by 1.3 brings the top edge to 0.975 of the plan, barely inside the gunwale.
    const Shape planking = slab(kDeck + kDraught - 0.2f, livery.body).Scaled({0.75f, 1, 0.85f}).Tapered(1.3f, 1.16f);
    const Shape gunwale = slab(0.2f, kPlaster).At(0, kDeck - 0.2f, 0);
    const Shape foredeck = slab(0.35f, livery.body).Tapered(0.9f).Scaled({0.85f, 1, 0.4f}).At(0, kDeck, 2.05f);
    const Shape wheelhouse =
        Box({1.9f, 0.7f, 1.1f}, livery.body) + Cab({1.86f, 0.55f, 1.06f}, livery.body).At(0, 0.7f, 0);

    VehicleDesign boat;
    boat.hull = livery.Chevrons(0.45f).At(0, kDeck + 0.35f, 3.1f) + planking.At(0, -kDraught, 0) + gunwale + foredeck +
                wheelhouse.At(0, kDeck, 0.9f) + TroopBay({2.7f, 0.5f, 3.6f}, livery.body, kWood).At(0, kDeck, -1.45f) +
                SideArmour(livery, {1.42f, kDeck, -1.45f}, 3) + HeadLamps({0.75f, kDeck + 0.2f, 2.95f});
    // On top of the foredeck, which is 0.35 high.
    MountGun(boat, livery, {0, kDeck + 0.35f, 2.25f}, 0.9f);
    boat.headLight = {0, 1.2f, 3.6f};
    boat.hitBox = {{-1.6f, -kDraught, -3.4f}, {1.6f, 1.6f, 3.9f}};
    boat.weakSpot = {0, 2.45f, 0.9f};
    // The step is negative: the rows run aft from the wheelhouse, at z = -0.35, -1.45 and -2.55,
    // as the exit is towards the bow.
    boat.seats = SeatRows(3, 0.56f, kDeck, -0.35f, -1.1f);
    boat.exit = {1.1f, kDeck, 2.2f};
    return boat;
}

}  // namespace Content::Models
