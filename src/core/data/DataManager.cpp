/*
 * Loads and saves the game's main records by key through DataUtility, giving a new player's values
 * as the default. The progression record alone is also held in memory: LoadProgress and
 * SaveProgress set it, and LogProgress prints from it. The other records are read from the store
 * at each call.
 */
#include "core/data/DataManager.h"

#include "core/data/DataKey.h"
#include "core/data/DataUtility.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace Managers::Data {

using namespace Engine;
using namespace Types;
using Settings::DeveloperSettings;
using Utilities::DataUtility;

namespace {

constexpr std::string_view kOldFile = "save.dat";

// The tag "MG" gives "Weapon_MG". ReadSaved matches the same prefix and underscore to read the
// value as WeaponsData, so the two must change together.
std::string WeaponTagKey(std::string_view tag) { return Format("{0}_{1}", DataKey::Weapon, tag); }

}  // namespace

void DataManager::OnCreate() {
    if (!devSettings) devSettings = LoadAsset<DeveloperSettings>(DeveloperSettings::kPath);
    LoadProgress();
    Singleton::OnCreate();
}

void DataManager::LoadProgress() {
    _progress = DataUtility::Load(DataKey::Progress, ProgressionData());
    LogProgress("Loaded!");
}

void DataManager::SaveProgress(const ProgressionData& data) {
    // Set before the log line, which prints _progress rather than the argument.
    _progress = data;
    DataUtility::Save(DataKey::Progress, data);
    LogProgress("Saved!");
}

SpecialMissionData DataManager::LoadSpecialMissionProgress() const {
    return DataUtility::Load(DataKey::SpecialMission, SpecialMissionData());
}

void DataManager::SaveSpecialMissionProgress(const SpecialMissionData& data) {
    DataUtility::Save(DataKey::SpecialMission, data);
    LogProgress("Saved!");
}

void DataManager::SaveSpecial(int night, int escape, int attack, bool inSpecialMission) {
    // Three ints in the order night, escape, attack; the compiler would not notice a swap.
    SaveSpecialMissionProgress({night, escape, attack, inSpecialMission});
}

RewardData DataManager::LoadRewards() const {
    // The starting gold applies only while no rewards are saved; after that even a stored 0
    // stands. Without settings the default is 0 gold.
    return DataUtility::Load(DataKey::Rewards, RewardData(devSettings ? devSettings->initialGold : 0, 0));
}

void DataManager::SaveRewards(int gold, int diamond) { DataUtility::Save(DataKey::Rewards, RewardData(gold, diamond)); }

SoldierData DataManager::LoadSoldierData() const { return DataUtility::Load(DataKey::Soldier, SoldierData()); }

void DataManager::SaveSoldierData(int level) {
    DataUtility::Save(DataKey::Soldier, SoldierData(level));
    CustomLogger::Log(*this, Format("Saved! {0} Level: {1}", DataKey::Soldier, level));
}

TroopData DataManager::LoadTroopData() const { return DataUtility::Load(DataKey::Troop, TroopData()); }

void DataManager::SaveTroopData(int unlockIndex, int lastIndex) {
    // TroopData takes the unlock index first, although it declares the last index first, so keep
    // this order.
    DataUtility::Save(DataKey::Troop, TroopData(unlockIndex, lastIndex));
    CustomLogger::Log(*this, Format("Saved! {0} {1}, {2}", DataKey::Troop, unlockIndex, lastIndex));
}

TroopUnlockProgressData DataManager::LoadTroopUnlockProgressData() const {
    return DataUtility::Load(DataKey::TroopUnlock, TroopUnlockProgressData());
}

void DataManager::SaveTroopUnlockData(int progress) {
    DataUtility::Save(DataKey::TroopUnlock, TroopUnlockProgressData(progress));
    CustomLogger::Log(*this, Format("Saved! {0} {1}", DataKey::TroopUnlock, progress));
}

SettingsData DataManager::LoadSettingsData() const {
    CustomLogger::Log(*this, "Loaded! Settings");
    return DataUtility::Load(DataKey::Settings, SettingsData());
}

void DataManager::SaveSettingsData(bool sfxEnable, bool vibrateEnable) {
    DataUtility::Save(DataKey::Settings, SettingsData(sfxEnable, vibrateEnable));
    CustomLogger::Log(*this, "Saved! Settings");
}

WeaponsData DataManager::LoadWeaponData(std::string_view tag) const {
    return DataUtility::Load(WeaponTagKey(tag), WeaponsData());
}

void DataManager::SaveWeaponData(std::string_view tag, int level) {
    DataUtility::Save(WeaponTagKey(tag), WeaponsData(level));
    CustomLogger::Log(*this, Format("{0}_{1} Level: {2}", DataKey::Weapon, tag, level));
}

// Reads the record afresh from the store and writes it back with one field replaced: 5, 1, 2, 0,
// 3, 0 with index 4 becomes 5, 1, 4, 0, 3, 0. SaveProgress also brings the copy in memory into
// line. The index is not checked here against the theme's scenes.
void DataManager::SetLevelSceneIndex(int index) {
    const ProgressionData saved = DataUtility::Load(DataKey::Progress, ProgressionData());
    SaveProgress({saved.LevelCount(), saved.LevelTheme(), index, saved.EnvironmentSceneIndex(), saved.WinStreak(),
                  saved.FailStreak()});
    Log::Info(Format("Saved {0} as SceneIndex", index));
}

void DataManager::ClearRewards() {
    // Saved zeros, unlike a removed record, keep LoadRewards from giving the starting gold again.
    // With no save present, nothing is written.
    if (Saves().Exists()) SaveRewards(0, 0);
}

void DataManager::ClearData() { Saves().Delete(); }

bool DataManager::OldSaveDirectoryExists() const { return Saves().HasFile(kOldFile); }

void DataManager::LogProgress(std::string_view action) const {
    CustomLogger::LogColored(*this,
                             Format("{0} Level: {1} Theme: {2} Scene: {3}, Env: {4}, WinStreak: {5}, FailStreak: {6}",
                                    action, _progress.LevelCount(), _progress.LevelTheme(), _progress.LevelSceneIndex(),
                                    _progress.EnvironmentSceneIndex(), _progress.WinStreak(), _progress.FailStreak()),
                             CustomLogger::LogColor::Green);
}

}  // namespace Managers::Data
