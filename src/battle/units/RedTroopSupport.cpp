/*
 * Draws a level for an enemy from the settings table and applies it to its armour, damage and
 * model. OnStart notes the player's level count and waits, then SetVehicleLevel picks the level
 * that the three upgrade methods read. Each of these passes over a part that the unit lacks.
 */
#include "battle/units/RedTroopSupport.h"

#include "battle/ai/SoldierShoot.h"
#include "battle/health/SoldierHealth.h"
#include "battle/health/SoldierHealthBar.h"
#include "battle/units/SoldierBase.h"
#include "battle/vehicles/ModelHandler.h"
#include "core/data/DataManager.h"
#include "core/settings/SoldierStats.h"
#include "engine/base/Random.h"

namespace Soldiers {

using namespace Engine;

namespace {

constexpr Duration kLevelDelay = Seconds(0.25f);  // lets the health, its bar and the gun initialise first

}  // namespace

void RedTroopSupport::OnCreate() { _soldierBase = Owner().Get<SoldierBase>(); }

void RedTroopSupport::OnStart() {
    if (const auto* data = Managers::Data::DataManager::Instance()) _currentLevelNumber = data->Progress().LevelCount();
    After(kLevelDelay, &RedTroopSupport::SetVehicleLevel);
}

void RedTroopSupport::SetVehicleLevel() {
    // A unit destroyed in its first moments stays a wreck.
    if (!_soldierBase || !_soldierBase->stats || _soldierBase->IsDead()) return;
    if (troopLevelSettings) {
        for (const DevSettings::TroopLevel& row : troopLevelSettings->troopLevels) {
            if (_currentLevelNumber < row.levelRange.min || _currentLevelNumber > row.levelRange.max) continue;
            // Both ends of a row count, hence the + 1 on the upper one: a row of 2 to 4 yields 2,
            // 3 or 4. The loop goes on, so of two rows that match the later one decides.
            vehicleLevel = Random().Range(row.randomTroopLevel.min, row.randomTroopLevel.max + 1);
        }
    }
    ArmorUpgrade();
    DamageUpgrade();
    ModelUpgrade();
}

void RedTroopSupport::ArmorUpgrade() const {
    const auto& upgrade = _soldierBase->stats->redTroopUpgrade;
    auto* health = Owner().Get<SoldierHealth>();
    if (!upgrade.armor || !health) return;
    // Level 1 is the base and adds nothing: at 20 a step, level 3 adds 20 * 2 = 40.
    health->AddArmor(upgrade.armorPerUpgrade * (vehicleLevel - 1));
    if (auto* bar = Owner().GetInChildren<SoldierHealthBar>()) bar->SetData(health->MaxHP(), vehicleLevel);
}

void RedTroopSupport::DamageUpgrade() const {
    const auto& upgrade = _soldierBase->stats->redTroopUpgrade;
    auto* gun = Owner().Get<Base::SoldierShoot>();
    if (upgrade.damage && gun) gun->AddDamage(upgrade.damagePerUpgrade * (vehicleLevel - 1));
}

void RedTroopSupport::ModelUpgrade() const {
    if (auto* models = Owner().GetInChildren<Vehicles::ModelHandler>()) models->SwitchModels(vehicleLevel);
}

}  // namespace Soldiers
