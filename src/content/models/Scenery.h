#pragma once

#include <string_view>
#include <vector>

#include "content/models/Part.h"

namespace Content::Models {

// Everything that dresses a battlefield, each a single cheap mesh. A part's box is its footprint.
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
const std::vector<Part>& AllScenery();

// Null if nothing has that name.
const Part* FindScenery(std::string_view name);

}  // namespace Content::Models
