#pragma once

#include "content/models/Part.h"

namespace Content::Models {

// Things that explode. Each leaves a burst form behind.
const Breakable& SmallGasTank();
const Breakable& BigGasTank();
const Breakable& ExplosiveBarrel();
const Breakable& ExplosiveCrate();

// A wall of sandbags and timber that runs along x, 4 m wide.
const Breakable& Barricade();

// Buildings that a blast brings down, one for each theme.
const Breakable& BreakableFarmhouse();
const Breakable& BreakableAdobe();
const Breakable& BreakableWarehouse();
const Breakable& WaterTower();

// A tower whose open platform holds a gunner.
const Breakable& GuardTower();
constexpr float kGuardTowerFloor = 4.5f;

// A span along z. The top of its deck is at y = 0, and its piers reach down from there.
const Breakable& Bridge();
constexpr float kBridgeLength = 16;
constexpr float kBridgeWidth = 8;

const Part& Mine();

// A supply box, and the parachute that pivots where its cords meet the lid.
const Part& AirDropBox();
const Part& Parachute();

// Upright, facing +z and centred on the origin.
const Part& Coin();

// The mounted gun seen from behind. The body tilts on the base; the barrel (about z) and the belt wheel (about z)
// spin on the body.
struct MountedGun {
    Part base;
    Part body;
    Part barrel;
    Part beltWheel;
    Part shell;
    Engine::Vec3 muzzle{0};
    Engine::Vec3 shellPort{0};
};

const MountedGun& FirstPersonGun();

}  // namespace Content::Models
