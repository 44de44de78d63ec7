#pragma once

#include <string>
#include <vector>

#include "content/scenes/LanePlans.h"

namespace Content {

struct Clearing;
struct Route;

// Adds the object "Battle" to a scene under assembly: the battle controller with its lanes, the standing groups, the
// special-troop handlers and, in an escape mission, the helicopter. Add it before anything that asks for the
// controller.
Soldiers::Spawner::RedTroopSpawnHandler& BuildBattle(Engine::Object& scene, const BattlePlan& plan);

// Whether the walkers of every lane can get to its end on the scene's navigation surface, which it builds: those who
// walk the lane past its bend, and those whom boats and aircraft put down. Reports each lane that cannot be walked,
// against the level's file. Ask once everything that stands in the way has been added.
bool CheckWalks(Engine::Object& scene, const BattlePlan& plan, const std::string& file);

// Where the units of a group stand, in ranks.
std::vector<Engine::Vec3> GroupPlaces(const GroupPlan& group);

// Points a stride apart over all the ground where the player's special troops may appear.
std::vector<Engine::Vec2> SquadGround(const BattlePlan& plan, float stride);

// What the terrain must leave free for the battle.
std::vector<Route> BattleRoutes(const BattlePlan& plan);
std::vector<Clearing> BattleClearings(const BattlePlan& plan);

// Whether the level's special enemies join this batch of the lane's: they join each batch of infantry, as the spawner
// has them, unless the lane keeps them out.
bool JoinedBySpecials(const LanePlan& lane, const Soldiers::Spawner::TroopCount& batch);

// Seconds of game time for the lane to send one of its waves, in which each batch of infantry brings `specials` more
// units unless the lane keeps them out; and for a unit to walk from its start to its end at `speed` metres a second.
// Both count the lane's rests.
float SendingTime(const LanePlan& lane, const Soldiers::Spawner::Wave& wave, int specials);
float WalkingTime(const LanePlan& lane, float speed);

}  // namespace Content
