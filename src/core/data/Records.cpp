#include "core/data/Records.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/data/DataKey.h"
#include "engine/assets/Fields.h"

namespace Managers::Data::Types {

using namespace Engine;

namespace {

// More than anyone will play, and small enough for sums and products of counts to fit an int.
constexpr double kMaxCount = 1'000'000;
constexpr Rule kCount{.min = 0, .max = kMaxCount};
constexpr Rule kLevel{.min = 1, .max = kMaxCount};
constexpr Rule kUnlockIndex{.min = -1, .max = kMaxCount};

// Whether `key` is `prefix`, then `separator`, then what `rest` accepts.
bool IsKeyOf(std::string_view key, std::string_view prefix, std::string_view separator,
             bool (*rest)(std::string_view)) {
    return key.starts_with(prefix) && key.substr(prefix.size()).starts_with(separator) &&
           rest(key.substr(prefix.size() + separator.size()));
}

bool IsId(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsTag(std::string_view) { return true; }

}  // namespace

void ProgressionData::Describe(Fields& fields) {
    // A level count below 1 is damage, which the backup can make good. The level flow knows the other ranges of these
    // four, which depend on its lists and on the levels that it has, and moves each to the nearest sound value.
    fields("_levelCount", _levelCount, kLevel);
    fields("_levelTheme", _levelTheme);
    fields("_levelSceneIndex", _levelSceneIndex);
    fields("_enviSceneIndex", _enviSceneIndex);
    fields("_winStreak", _winStreak, kCount);
    fields("_failStreak", _failStreak, kCount);
}

void SpecialMissionData::Describe(Fields& fields) {
    fields("_nightLevelCount", _nightLevelCount, kCount);
    fields("_escapeLevelCount", _escapeLevelCount, kCount);
    fields("_attackLevelCount", _attackLevelCount, kCount);
    fields("_inSpecialMission", _inSpecialMission);
}

void RewardData::Describe(Fields& fields) {
    fields("_goldCount", _goldCount, kNotNegative);
    fields("_diamondCount", _diamondCount, kNotNegative);
}

void LevelRecord::Describe(Fields& fields) { fields("level", _level, kLevel); }

void TroopData::Describe(Fields& fields) {
    fields("lastTroopUnlockIndex", _lastTroopUnlockIndex, kUnlockIndex);
    fields("troopUnlockIndex", _troopUnlockIndex, kUnlockIndex);
}

void TroopUnlockProgressData::Describe(Fields& fields) { fields("progress", _progress, kCount); }

void SettingsData::Describe(Fields& fields) {
    fields("_sfxEnable", _sfxEnable);
    fields("_vibrateEnable", _vibrateEnable);
}

void WeaponsDataNew::Describe(Fields& fields) {
    fields("level", _level, kLevel);
    fields("state", _state);
}

bool ReadSaved(std::string_view key, Fields& fields) {
    const auto as = [&fields](auto value) {
        fields.Transfer(value);
        return true;
    };
    using Enums::CrosshairState;
    using Enums::PlayerWeaponState;
    if (key == DataKey::Progress) return as(ProgressionData());
    if (key == DataKey::SpecialMission) return as(SpecialMissionData());
    if (key == DataKey::Rewards) return as(RewardData(0, 0));
    if (key == DataKey::Soldier) return as(SoldierData());
    if (key == DataKey::Troop) return as(TroopData());
    if (key == DataKey::TroopUnlock) return as(TroopUnlockProgressData());
    if (key == DataKey::TroopSkipped) return as(std::vector<int>());
    if (key == DataKey::Settings) return as(SettingsData());
    if (IsKeyOf(key, DataKey::TroopStore, "", IsId)) return as(false);
    if (IsKeyOf(key, DataKey::Crosshair, "", IsId)) return as(CrosshairState::Locked);
    if (IsKeyOf(key, DataKey::StoreMachineGun, "_", IsId) || IsKeyOf(key, DataKey::StoreMissiles, "_", IsId)) {
        return as(WeaponsDataNew(1, PlayerWeaponState::CanBePurchased));
    }
    if (IsKeyOf(key, DataKey::Weapon, "_", IsTag)) return as(WeaponsData());
    return false;
}

}  // namespace Managers::Data::Types
