#pragma once

namespace Content {

// Registers what a level file can place, each as "Props/<name>":
// - GasTankSmall and GasTankBig, which any damage wears down and which set each other off;
// - ExplosiveBarrel and ExplosiveCrate, which only a direct hit from the player sets off; LandMine;
// - Barricade, which runs along x;
// - House, AdobeHouse, Warehouse, WaterTower, WatchTower and Bridge (along z), which missiles bring down;
// - AirDropSpawner, which drops its boxes round the place where it stands;
// - CoinDrop and Coin3D, which play once and are only for show.
// Also the "References/..." templates that lanes and breakable scenery load.
void RegisterProps();

// The parts of RegisterProps.
void RegisterExplosiveProps();
void RegisterBreakableProps();
void RegisterPowerupProps();
void RegisterCoinProps();

}  // namespace Content
