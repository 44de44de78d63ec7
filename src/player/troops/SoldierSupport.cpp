/*
 * Keeps the squad's upgrade level and turns it into a cost and into armour and damage bonuses that
 * grow in equal steps above level 1. The level is read from the save on enabling and written back
 * on each upgrade. At the level's start, and again on onUpgradeBlueSoldiers, initialized allies
 * not yet treated receive the bonuses for the current level.
 */
#include "player/troops/SoldierSupport.h"

#include "battle/ai/SoldierShoot.h"
#include "battle/health/SoldierHealth.h"
#include "battle/units/BlueSoldier.h"
#include "core/data/DataManager.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "engine/assets/Assets.h"

namespace Player::Weapons {

using namespace Engine;
using Managers::Data::DataManager;

void SoldierSupport::OnCreate() {
    if (!settings) settings = LoadAsset<Settings::TroopSettings>(Settings::TroopSettings::kPath);
    if (!settings) settings = std::make_shared<Settings::TroopSettings>();  // the failed load has been logged
}

void SoldierSupport::OnEnable() {
    Init();
    Listen(Events::LevelEvents::onLevelStarted, &SoldierSupport::ApplyToBlueSoldiers);
    Listen(Events::BattleEvents::onUpgradeBlueSoldiers, &SoldierSupport::ApplyToBlueSoldiers);
}

void SoldierSupport::Init() {
    const auto* data = DataManager::Instance();
    // The lower bound is applied last, so the level is at least 1 even if MaxLevel() is smaller.
    // Without a data manager it starts at 1.
    _level = std::max(std::min(data ? data->LoadSoldierData().Level() : 1, MaxLevel()), 1);
}

// With an initial cost of 100 and 50 added per upgrade, the cost at level 3 is 100 + 50 * 2 = 200.
int SoldierSupport::Cost() const { return Rules().initialCost + Rules().addedCostPerUpgradePerUpgrade * (_level - 1); }

int SoldierSupport::ArmorUpgrade() const { return Rules().armor ? Rules().addedArmorPerUpgrade * (_level - 1) : 0; }

int SoldierSupport::DamageUpgrade() const { return Rules().damage ? Rules().addedDamagePerUpgrade * (_level - 1) : 0; }

void SoldierSupport::Upgrade() {
    if (!ReachedMaxLevel()) UpgradeTo(_level + 1);
}

void SoldierSupport::UpgradeTo(int level) {
    _level = std::min(level, MaxLevel());
    if (auto* data = DataManager::Instance()) data->SaveSoldierData(_level);
}

void SoldierSupport::ResetLevel() {
    // Only the save changes here; _level keeps its value, and Init picks up the reset when it next
    // runs.
    if (auto* data = DataManager::Instance()) data->SaveSoldierData(1);
}

void SoldierSupport::ApplyToBlueSoldiers() {
    std::erase(_blueSoldiers, nullptr);
    for (auto* ally : World::FindAll<Soldiers::BlueSoldier>()) {
        // The head of a column is made in the very frame of the start, and its stats would wipe the bonus out. It has
        // its turn when the column is complete.
        if (!ally->IsInitialized() || std::ranges::find(_blueSoldiers, Ref(ally)) != _blueSoldiers.end()) continue;
        // Listing the ally makes the bonus a one-time addition: later calls skip it, even if the
        // level has risen since.
        _blueSoldiers.emplace_back(ally);
        if (Rules().armor) ally->Health().AddArmor(ArmorUpgrade());
        if (auto* gun = ally->Owner().Get<Soldiers::Base::SoldierShoot>()) gun->AddDamage(DamageUpgrade());
    }
}

}  // namespace Player::Weapons
