#pragma once

#include <string>

#include "engine/base/Random.h"

// The saved progress of the run under way.
namespace Soak {

// To be called before the game starts. Both choose a level; the first also some gold and upgrades.
void SaveMidGame(Engine::RandomStream& random);
void SaveEverythingOwned(Engine::RandomStream& random);

// The first level after the tutorial, and the name of its scene.
std::string SaveFirstLevel();

int SavedGold();

// What all the saved weapons, upgrades, troops and crosshairs cost at the prices of the settings.
long long SavedWorth();

}  // namespace Soak
