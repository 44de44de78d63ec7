#pragma once

namespace Content {

// The escape helicopter on its pad. Its door faces -z, and it flies off along x.
inline constexpr const char* kLandingPad = "LandingPad";

// Registers the landing pad and the enemy's "Tank", "Transport", "Truck", "GunCar", "Boat", "Helicopter" and "Drone".
void RegisterVehicles();

}  // namespace Content
