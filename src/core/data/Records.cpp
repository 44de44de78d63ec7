#include "core/data/Records.h"

#include "engine/assets/Fields.h"

namespace Managers::Data::Types {

using namespace Engine;

namespace {

// More than anyone will play, and small enough for sums and products of counts to fit an int.
constexpr double kMaxCount = 1'000'000;
constexpr Rule kCount{.min = 0, .max = kMaxCount};
constexpr Rule kLevel{.min = 1, .max = kMaxCount};
constexpr Rule kUnlockIndex{.min = -1, .max = kMaxCount};

}  // namespace

void ProgressionData::Describe(Fields& fields) {
    // The level flow knows the ranges of these four, and moves each to the nearest sound value.
    fields("_levelCount", _levelCount);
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

}  // namespace Managers::Data::Types
