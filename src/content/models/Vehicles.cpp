/*
 * Turns vehicle designs into parts and puts these into a scene. BuildVehicle draws a design once
 * for each livery to make the variants, then once more in the first livery for the wreck and the
 * shared measurements. GetVehicle and the two helicopter functions build on first use and return
 * references to the same statics ever after. AddVehicle then adds one body's parts to a model and
 * returns pointers to the ones that move or mark a place.
 */
#include "content/models/Vehicles.h"

#include "content/models/VehicleDesign.h"
#include "engine/scene/Object.h"

namespace Content::Models {
namespace {

using namespace Modelling;

// Ranks count up from 1 in array order. If kVehicleVariantCount grew without a new entry here, the
// extra livery would be all zeros, with rank 0.
constexpr std::array<Livery, kVehicleVariantCount> kLiveries{{
    {1, kEnemy, kEnemyLight, kPlaster},
    {2, kEnemy, kSteel, kPlaster},
    {3, kEnemy, kRubber, kGold},
}};

// Centred on the origin, with its axle along x.
Shape RoadWheel(float radius) {
    const float width = radius * 0.85f;
    const Shape tyre = Prism(8, radius, width, kRubber).Sideways().Centered();
    return tyre + OnBothSides(Disc(5, radius * 0.5f, kSilver), width / 2, 0, 0);
}

Shape FuelDrum(float size) {
    // A band 0.22 high from 0.49 is centred on the drum, whose middle is at 0.6.
    const Shape band = Band(6, 0.45f, 0.22f, kInk).At(0, 0.49f, 0);
    return (Prism(6, 0.42f, 1.2f, kHazard) + band).Sideways().Centered().Scaled(size);
}

Shape Burnt(const Shape& shape) { return shape.Blended(kCharred, 0.9f).Topped(kGunmetal, 0.9f); }

// 1 for a tank, and less for what is smaller.
float BulkOf(const VehicleDesign& design) { return std::min(1.0f, Engine::Length(design.hitBox.Size()) / 6); }

VehicleBody BodyOf(const VehicleDesign& design) {
    VehicleBody body;
    body.hull = MakePart("Hull", design.hull);
    body.turret = MakePart("Turret", design.turret).At(design.turretPivot);
    // From here on the muzzle is in model space: a first-rank tank's becomes y = 2.02, z = 2.7.
    body.muzzle = design.turretPivot + design.muzzle;
    body.headLight = design.headLight;
    for (const Vec3 hub : design.hubs) {
        // One wheel serves both sides: it is the same from left and right, so it needs moving but
        // not mirroring.
        const Part wheel = MakePart("Wheel", RoadWheel(hub.y));
        body.wheels.push_back(wheel.At({-hub.x, hub.y, hub.z}));
        body.wheels.push_back(wheel.At(hub));
    }
    // The names bind by position, so they must keep the order of Airscrew's fields.
    for (const auto& [shape, hub, axis] : design.rotors)
        body.rotors.push_back({MakePart("Rotor", shape).At(hub), axis});
    return body;
}

// Reads the first variant to learn whether there is a turret, so the variants must be filled
// before this is called.
void AddWreck(Vehicle& vehicle, const VehicleDesign& design) {
    const float bulk = BulkOf(design);
    // Sinks the hull by half the front wheel's radius, 0.31 for a hub at 0.62. Without hubs it
    // stays at its height.
    const float sag = design.hubs.empty() ? 0 : design.hubs.front().y / 2;
    const Shape crumpled = design.hull.Roughened(0.13f * bulk).Scaled({1, 0.85f, 1}).Rolled(5).At(0, -sag, 0);
    vehicle.wreck = MakePart("Wreck", Burnt(crumpled));

    auto& pieces = vehicle.wreckPieces;
    if (vehicle.variants[0].turret.mesh)
        pieces.push_back(MakePiece("Turret", Burnt(design.turret).At(design.turretPivot)));
    for (const Vec3 hub : design.hubs) pieces.push_back(MakePiece("Wheel", RoadWheel(hub.y).At(hub)));

    const Part scrap = MakePiece("Scrap", Box({0.8f, 0.16f, 0.6f}, kEnemyDark).Roughened(0.07f).Topped(kCharred));
    // The middle of the hit box's top face, from which the scrap is spread, closer together for
    // small vehicles.
    const Vec3 top = design.hitBox.Center() + kUp * (design.hitBox.Size().y / 2);
    for (const Vec3 offset : {Vec3(-0.9f, 0, 1.4f), Vec3(0.9f, 0, 0.6f), Vec3(-0.4f, 0, -1.5f)}) {
        pieces.push_back(scrap.At(top + offset * bulk));
    }
}

Vehicle BuildVehicle(VehicleDesign (*draw)(const Livery&)) {
    Vehicle vehicle;
    for (std::size_t i = 0; i < kLiveries.size(); ++i) {
        // A copy of its own, so that the drum added below goes into the variant's hull but not
        // into the wreck, which is drawn afresh.
        VehicleDesign design = draw(kLiveries[i]);
        design.hull += FuelDrum(BulkOf(design)).At(design.weakSpot);
        vehicle.variants[i] = BodyOf(design);
    }

    const VehicleDesign plain = draw(kLiveries[0]);
    AddWreck(vehicle, plain);
    vehicle.center = plain.hitBox.Center();
    vehicle.size = plain.hitBox.Size();
    vehicle.weakSpot = plain.weakSpot;
    vehicle.seats = plain.seats;
    vehicle.exit = plain.exit;
    return vehicle;
}

}  // namespace

Shape Livery::Chevrons(float width) const {
    // The right half of one chevron, half a unit wide, so that the mirrored pair is one unit
    // across and `width` scales it directly.
    const Shape stroke = Sheet({kZero, {0, 0, 0.2f}, {0.5f, 0, -0.06f}, {0.5f, 0, -0.26f}}, trim);
    // Lifted after scaling, so that the gap to the surface is the same at any width.
    return stroke.Mirrored().Row(rank, {0, 0, 0.32f}).Scaled(width).At(0, kProud, 0);
}

std::vector<Vec3> SeatRows(int rows, float x, float floor, float firstZ, float step) {
    std::vector<Vec3> seats;
    for (int row = 0; row < rows; ++row) {
        const float z = firstZ + step * static_cast<float>(row);
        // Left seat, then right, row by row. `step` may be negative, to run towards the back.
        seats.insert(seats.end(), {Vec3(-x, floor, z), Vec3(x, floor, z)});
    }
    return seats;
}

void MountGun(VehicleDesign& design, const Livery& livery, Vec3 pivot, float scale) {
    constexpr Vec3 kMuzzle{0, 0.3f, 1.4f};
    const Shape cupola = Prism(6, 0.62f, 0.55f, livery.armour).Without(-kUp).Tapered(0.75f);
    const Shape barrels = GunBarrel(0.09f, kMuzzle.z, kRubber).Row(livery.rank, {0.22f, 0, 0}).At(0, kMuzzle.y, 0);
    // Replaces whatever turret the design had. The muzzle is scaled along with the shape, so that
    // it stays at the barrels' tips: at 0.9 it lies at y = 0.27, z = 1.26.
    design.turret = (cupola + barrels).Scaled(scale);
    design.turretPivot = pivot;
    design.muzzle = kMuzzle * scale;
}

const Vehicle& GetVehicle(VehicleKind kind) {
    // Indexed by the enum's value, so the order must match VehicleKind. The first call builds all
    // the kinds at once.
    static const std::array<Vehicle, kVehicleKindCount> vehicles{
        BuildVehicle(TankDesign), BuildVehicle(TransportDesign),  BuildVehicle(TruckDesign), BuildVehicle(GunCarDesign),
        BuildVehicle(BoatDesign), BuildVehicle(HelicopterDesign), BuildVehicle(DroneDesign),
    };
    return vehicles[static_cast<std::size_t>(kind)];
}

const VehicleBody& PlayerChopper() {
    static const VehicleBody body = BodyOf(PlayerChopperDesign());
    return body;
}

const VehicleBody& RescueHelicopter() {
    static const VehicleBody body = BodyOf(RescueHelicopterDesign());
    return body;
}

VehicleObjects AddVehicle(Engine::Object& model, const VehicleBody& body) {
    VehicleObjects objects;
    AddPart(model, body.hull);
    if (body.turret.mesh) {
        objects.turret = &AddPart(model, body.turret);
        // A child of the turret, so that it turns with it. Subtracting the pivot undoes the sum in
        // BodyOf.
        objects.muzzle = &objects.turret->AddChild("Muzzle", body.muzzle - body.turret.pivot);
    }
    objects.headLight = &model.AddChild("HeadLight", body.headLight);
    // Keeps the order of BodyOf: left and right wheel in turn, hub by hub.
    for (const Part& wheel : body.wheels) objects.wheels.push_back(&AddPart(model, wheel));
    for (const Rotor& rotor : body.rotors) objects.rotors.push_back(&AddPart(model, rotor.part));
    return objects;
}

}  // namespace Content::Models
