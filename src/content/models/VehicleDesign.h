#pragma once

#include "content/models/Modelling.h"
#include "content/models/Vehicles.h"

namespace Content::Models {

// One look of a vehicle as it is drawn. The hull is in model space; the turret and the rotors are drawn round their
// own pivots.
struct VehicleDesign {
    struct Airscrew {
        Engine::Shape shape;
        Engine::Vec3 hub;
        Engine::Vec3 axis = Engine::kUp;
    };

    Engine::Shape hull;
    Engine::Shape turret;
    Engine::Vec3 turretPivot;
    Engine::Vec3 muzzle;  // from the turret's pivot
    Engine::Vec3 headLight;
    std::vector<Engine::Vec3> hubs;  // of the right-hand wheels, which reach from there to the ground
    std::vector<Airscrew> rotors;

    Engine::Bounds hitBox;
    Engine::Vec3 weakSpot;  // a fuel drum is added here
    std::vector<Engine::Vec3> seats;
    Engine::Vec3 exit;
};

// How an enemy vehicle shows its level: each rank is more darkly armoured, and wears one more chevron.
struct Livery {
    int rank;  // from 1
    Engine::Color body;
    Engine::Color armour;
    Engine::Color trim;

    // Lies flat and points forward.
    Engine::Shape Chevrons(float width) const;
};

// Two files of seats on a floor, from the row at `firstZ` onwards.
std::vector<Engine::Vec3> SeatRows(int rows, float x, float floor, float firstZ, float step);

// A machine gun behind a shield, with a barrel for each rank.
void MountGun(VehicleDesign& design, const Livery& livery, Engine::Vec3 pivot, float scale);

VehicleDesign TankDesign(const Livery& livery);
VehicleDesign TransportDesign(const Livery& livery);
VehicleDesign TruckDesign(const Livery& livery);
VehicleDesign GunCarDesign(const Livery& livery);
VehicleDesign BoatDesign(const Livery& livery);
VehicleDesign HelicopterDesign(const Livery& livery);
VehicleDesign DroneDesign(const Livery& livery);

VehicleDesign PlayerChopperDesign();
VehicleDesign RescueHelicopterDesign();

}  // namespace Content::Models
