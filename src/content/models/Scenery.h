#pragma once

#include <string_view>
#include <vector>

#include "content/models/MovingPart.h"

namespace Content::Models {

// A cheap mesh, whose box is its footprint.
struct Scenery : Part {
    std::vector<MovingPart> moving;  // each is hinged on the one before it
};

// Everything that dresses a battlefield.
//
// Farmland: Oak, Birch, AppleTree, Poplar, Pine, Bush, Rock, Boulders, HayBale, Haystack, Fence, Barn, Cottage, Silo,
//   Windmill, Tractor, Well.
// Desert: Palm, Cactus, BarrelCactus, DryBush, Sandstone, Mesa, AdobeHouse, AdobeTower, RuinWall, RuinArch, OilPump,
//   OilDerrick, MarketStall.
// Snowy harbour: SnowyPine, BareTree, SnowyRock, IceFloe, Snowman, Cabin, Warehouse, ContainerOrange, ContainerTeal,
//   ContainerStack, Crane, Lighthouse, Pier, FishingBoat.
// The base: Sandbags, Tent, WatchTower, Flag, Crates, Barrels, RadioMast, TankTrap, Helipad.
//
// Fences and walls run along x and are 4 m long; a pier runs along z. Doors face +z.
const std::vector<Scenery>& AllScenery();

// Null if nothing has that name.
const Scenery* FindScenery(std::string_view name);

// As AddPart, with what moves on it.
Engine::Object& AddScenery(Engine::Object& parent, const Scenery& scenery);

}  // namespace Content::Models
