/*
 * Holds the tables of foot units for the two sides and registers a builder for each row under the
 * row's name. A row is plain data; InfantryBuilder turns it into components when a unit is built.
 * The stats asset is named apart from the template, so several rows can share one, as RedRegular
 * and RedPassenger do.
 */
#include "content/units/InfantryTemplates.h"

#include "content/units/InfantryBuilder.h"
#include "engine/scene/Template.h"

namespace Content {
namespace {

using enum Models::FigureKind;
using enum Clips::Attack;
using enum Clips::Gait;
using enum InfantryKind::Duty;

// Plain rows fill name, stats, figure, attack and gait in that order. Rows that skip a field name
// the ones they set, in the order of declaration. What is left out falls back to Recoil, March and
// Field.
constexpr InfantryKind kAllies[] = {
    {"BlueRegular", "Regular", AllyRegular},
    {"BlueSniper", "Sniper", AllySniper, HeavyRecoil},
    {"BlueShotgun", "Shotgun", AllyShotgun, HeavyRecoil},
    {"BlueGrenade", "Grenade", AllyGrenade, Throw},
    {"BlueMG", "MG", AllyMg},
    {"BlueRPG", "RPG", AllyRpg, HeavyRecoil},
    {.name = "BlueTowerGunner", .stats = "TowerGunner", .figure = AllyMg, .duty = Sentry},

    // Sold in the store.
    {"BlueCyborg1", "Cyborg1", Cyborg1},
    {"BlueCyborg2", "Cyborg2", Cyborg2},
    {.name = "BlueSkeleton", .stats = "Skeleton", .figure = Skeleton, .attack = HeavyRecoil, .fallsApart = true},
    {.name = "BlueQuadraBot", .stats = "QuadraBot", .figure = QuadraBot, .gait = Scuttle, .fallsApart = true},
    {.name = "BlueLongLegsBot", .stats = "LongLegsBot", .figure = LongLegsBot, .fallsApart = true},
    {.name = "BlueBigDaddyBot", .stats = "BigDaddyBot", .figure = HeavyBot, .attack = HeavyRecoil, .fallsApart = true},
    {"BlueJetpack", "Jetpack", Jetpack, Recoil, Hover},
    {"BlueRobotLegs", "RobotLegs", RobotLegs},
    {"BlueDragon", "Dragon", Dragon, Breathe, Fly},
};

// Strike as the attack is what makes a row a zombie. By these numbers the walker deals about 9
// damage a second, the runner 7 and the brute 26. VehicleTemplates.cpp asks for RedCrew and
// RedPassenger by name, so renaming either must be done there too.
constexpr InfantryKind kEnemies[] = {
    {"RedRegular", "Regular", EnemyRegular},
    {"RedSniper", "Sniper", EnemySniper, HeavyRecoil},
    {"RedShotgun", "Shotgun", EnemyShotgun, HeavyRecoil},
    {"RedGrenade", "Grenade", EnemyGrenade, Throw},
    {"RedMG", "MG", EnemyMg},
    {"RedRPG", "RPG", EnemyRpg, HeavyRecoil},
    {.name = "RedRobot", .stats = "TinRobot", .figure = EnemyRobot, .fallsApart = true},
    {.name = "RedSkeleton", .stats = "Skeleton", .figure = EnemySkeleton, .attack = HeavyRecoil, .fallsApart = true},
    {.name = "RedTowerGunner", .stats = "TowerGunner", .figure = EnemyMg, .duty = Sentry},
    {.name = "RedCrew", .stats = "Crew", .figure = EnemyMg, .duty = Sentry},
    {.name = "RedPassenger", .stats = "Regular", .figure = EnemyRegular, .duty = Passenger},
    {.name = "RedTutorial", .stats = "Target", .figure = EnemyRegular, .duty = Target},

    {"Zombie", "Zombie", ZombieWalker, Strike, Shamble, {.damage = 10, .period = 1.1f, .reach = 1.1f}},
    {"ZombieRunner", "ZombieRunner", ZombieRunner, Strike, Shamble, {.damage = 5, .period = 0.7f, .reach = 1.1f}},
    {"ZombieBrute", "ZombieBrute", ZombieBrute, Strike, Shamble, {.damage = 45, .period = 1.7f, .reach = 1.7f}},
};

}  // namespace

// Constructing a builder just stores the kind and the side, so no stats are loaded by that. These
// names must be registered before a vehicle with seats is built.
void RegisterInfantry() {
    for (const InfantryKind& kind : kAllies) Engine::Templates::Register(kind.name, InfantryBuilder(kind, Side::Blue));
    for (const InfantryKind& kind : kEnemies) Engine::Templates::Register(kind.name, InfantryBuilder(kind, Side::Red));
}

}  // namespace Content
