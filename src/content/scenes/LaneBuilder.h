#pragma once

#include <vector>

#include "content/scenes/LanePlans.h"

namespace Content {

struct Clearing;
struct Route;

// Adds the object "Battle" to a scene under assembly: the battle controller with its lanes, the standing groups, the
// special-troop handlers and, in an escape mission, the helicopter. Add it before anything that asks for the
// controller.
Soldiers::Spawner::RedTroopSpawnHandler& BuildBattle(Engine::Object& scene, const BattlePlan& plan);

// What the terrain must leave free for the battle.
std::vector<Route> BattleRoutes(const BattlePlan& plan);
std::vector<Clearing> BattleClearings(const BattlePlan& plan);

}  // namespace Content
