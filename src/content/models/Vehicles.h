#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "content/models/Part.h"

namespace Content::Models {

// The transport is an armoured, open-topped troop carrier; the gun car's crew does its shooting.
enum class VehicleKind { Tank, Transport, Truck, GunCar, Boat, Helicopter, Drone };
constexpr std::size_t kVehicleKindCount = static_cast<std::size_t>(VehicleKind::Drone) + 1;
constexpr std::size_t kVehicleVariantCount = 3;

struct Rotor {
    Part part;
    Engine::Vec3 axis{0, 1, 0};
};

// One look of a vehicle. An aircraft's origin is under its skids, and a boat's is on the waterline.
struct VehicleBody {
    Part hull;
    Part turret;  // turns about y; has no mesh on the unarmed: truck and gun car
    Engine::Vec3 muzzle{0};
    Engine::Vec3 headLight{0};
    std::vector<Part> wheels;  // turn about x; the radius is half their height
    std::vector<Rotor> rotors;
};

struct Vehicle {
    std::array<VehicleBody, kVehicleVariantCount> variants;  // weakest first
    Part wreck;                                              // the burnt-out hull
    std::vector<Part> wreckPieces;                           // loose, each pivoting on its centre
    Engine::Vec3 center{0};                                  // of the box that takes hits, below any passengers' heads
    Engine::Vec3 size{0};
    Engine::Vec3 weakSpot{0};         // the yellow fuel tank
    std::vector<Engine::Vec3> seats;  // where passengers' feet go: left and right by turns, nearest the exit first
    Engine::Vec3 exit{0};             // where those on the right jump off; mirror it for the left
};

const Vehicle& GetVehicle(VehicleKind kind);

// The gunship that the player rides.
const VehicleBody& PlayerChopper();

// The troop helicopter of escape missions. Its cabin is open on both sides.
const VehicleBody& RescueHelicopter();
constexpr Engine::Vec3 kRescueDoor{1.3f, 0.7f, 0};  // the right sill
constexpr Engine::Vec3 kRescueCabin{0, 0.7f, 0};    // the middle of the floor

// The objects of a vehicle that has just been added, for the builder to finish.
struct VehicleObjects {
    Engine::Object* turret = nullptr;     // null when unarmed
    Engine::Object* muzzle = nullptr;     // under the turret
    Engine::Object* headLight = nullptr;  // an empty marker
    std::vector<Engine::Object*> wheels;
    std::vector<Engine::Object*> rotors;  // in the order of the body's rotors
};

// Hangs the hull and every moving part under `model`.
VehicleObjects AddVehicle(Engine::Object& model, const VehicleBody& body);

}  // namespace Content::Models
