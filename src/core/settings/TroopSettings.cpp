#include "core/settings/TroopSettings.h"

#include "battle/units/RedSoldier.h"
#include "core/settings/Limits.h"
#include "engine/assets/Fields.h"

namespace Settings {

using namespace Engine;

namespace {

// An entry that brings nobody is refused whole: were it the only one, a march would set out without marchers.
constexpr Rule kTroopCount{.min = 1, .max = kUnitCount.max, .required = true};

// Special enemies join the batches of infantry that walk down the lanes, and take passengers' seats in vehicles, so
// each is an enemy on foot who walks. An ally there would come down the enemies' lanes on the player's side, a sentry
// would stay at the lane's start, and a vehicle that carries passengers would fill its seats with more of itself.
bool IsEnemyWhoWalks(std::string_view name) {
    const Template unit = Templates::Find(name);
    return unit.Prototype().Get<Soldiers::RedSoldier>() && Soldiers::SoldierBase::Walks(unit);
}

constexpr Rule kSpecialEnemies{.kind = {IsEnemyWhoWalks, "an enemy who walks"}};

}  // namespace

void Troop::Describe(Fields& fields) {
    fields("blueSoldierPrefab", blueSoldierPrefab, kRequired);
    fields("count", count, kTroopCount);
}

void TroopUnlock::Describe(Fields& fields) {
    fields("name", name);
    fields.Check(!NoName(), "name", "must not be empty");
    fields("troopClass", troopClass);
    fields("blue", blue);
    fields.Check(!HasMissingSoldierPrefab(), "blue", "needs at least one unit");
    fields("iconIcon", iconIcon);
}

void TroopUpgrade::Describe(Fields& fields) {
    fields("maxLevel", maxLevel, kUpgradeLevel);
    fields("initialCost", initialCost, kAmount);
    fields("addedCostPerUpgradePerUpgrade", addedCostPerUpgradePerUpgrade, kAmount);
    fields("armor", armor);
    fields("addedArmorPerUpgrade", addedArmorPerUpgrade, kAmount);
    fields("damage", damage);
    fields("addedDamagePerUpgrade", addedDamagePerUpgrade, kAmount);
}

void TroopDebug::Describe(Fields& fields) {
    fields("unlockAll", unlockAll);
    fields("overrideUnlockIndex", overrideUnlockIndex);
    fields("unlockIndexOverride", unlockIndexOverride);
    fields("overrideInterval", overrideInterval);
    fields("intervalOverride", intervalOverride);
}

void SpecialEnemyTroops::Describe(Fields& fields) {
    fields("levelStart", levelStart, kNotNegative);
    fields("levelEnd", levelEnd, kNotNegative);
    fields("count", count, kUnitCount);
    fields("redSoldiers", redSoldiers, kSpecialEnemies);
    fields.Check(count == 0 || !redSoldiers.empty(), "redSoldiers", "needs a unit to pick");
    fields("countHardLevel", countHardLevel, kUnitCount);
    fields("soldiersHardLevel", soldiersHardLevel, kSpecialEnemies);
    fields.Check(countHardLevel == 0 || !soldiersHardLevel.empty(), "soldiersHardLevel", "needs a unit to pick");
}

void TroopSettings::Describe(Fields& fields) {
    fields("troopDebug", troopDebug);
    fields("troopUpgrade", troopUpgrade);
    fields("troopList", troopList);
    fields("unlockInterval", unlockInterval, {.min = 1, .max = 1000});
    fields("spawnRadius", spawnRadius, kNotNegative);
    fields("unlockableSoldiers", unlockableSoldiers, kSavedByIndex);
    fields("specialEnemyTroops", specialEnemyTroops);
}

}  // namespace Settings
