#pragma once

#include <string_view>

#include "core/data/Records.h"
#include "core/settings/DeveloperSettings.h"
#include "core/utilities/Singleton.h"

namespace Managers::Data {

// Typed loads and saves of the main records. A load of what was never saved gives a new player's values and writes
// nothing; a save is on disk when it returns.
class DataManager : public Utilities::Singleton<DataManager> {
public:
    Engine::Asset<Settings::DeveloperSettings> devSettings;  // loaded by its path if left empty

    // The record last loaded or saved, which is held in memory.
    const Types::ProgressionData& Progress() const { return _progress; }
    void Load() { LoadProgress(); }
    void LoadProgress();
    void SaveProgress(const Types::ProgressionData& data);

    Types::SpecialMissionData LoadSpecialMissionProgress() const;
    void SaveSpecialMissionProgress(const Types::SpecialMissionData& data);
    void SaveSpecial(int night, int escape, int attack, bool inSpecialMission);

    Types::RewardData LoadRewards() const;
    void SaveRewards(int gold, int diamond);

    Types::SoldierData LoadSoldierData() const;
    void SaveSoldierData(int level);

    Types::TroopData LoadTroopData() const;
    void SaveTroopData(int unlockIndex, int lastIndex);

    Types::TroopUnlockProgressData LoadTroopUnlockProgressData() const;
    void SaveTroopUnlockData(int progress);

    Types::SettingsData LoadSettingsData() const;
    void SaveSettingsData(bool sfxEnable, bool vibrateEnable);

    // The older scheme, by tag. PlayerWeaponsManager saves the loadout itself.
    Types::WeaponsData LoadWeaponData(std::string_view tag) const;
    void SaveWeaponData(std::string_view tag, int level);

    // For maintenance.
    void SetLevelSceneIndex(int index);
    void ClearRewards();
    void ClearData();
    bool OldSaveDirectoryExists() const;

private:
    void OnCreate() override;
    void LogProgress(std::string_view action) const;

    Types::ProgressionData _progress;
};

}  // namespace Managers::Data
