#pragma once

#include <string_view>

#include "core/Enums.h"
#include "engine/assets/Asset.h"

// What the game remembers between runs. A record made with no arguments is that of a new player.
namespace Managers::Data::Types {

class ProgressionData {
public:
    ProgressionData() = default;
    ProgressionData(int levelCount, int levelTheme, int levelSceneIndex, int enviSceneIndex, int winStreak,
                    int failStreak)
        : _levelCount(levelCount),
          _levelTheme(levelTheme),
          _levelSceneIndex(levelSceneIndex),
          _enviSceneIndex(enviSceneIndex),
          _winStreak(winStreak),
          _failStreak(failStreak) {}

    int LevelCount() const { return _levelCount; }  // counted from 1, which is the tutorial
    int LevelTheme() const { return _levelTheme; }
    int LevelSceneIndex() const { return _levelSceneIndex; }  // within the theme
    int EnvironmentSceneIndex() const { return _enviSceneIndex; }
    int WinStreak() const { return _winStreak; }
    int FailStreak() const { return _failStreak; }

    void Describe(Engine::Fields& fields);
    bool operator==(const ProgressionData&) const = default;

private:
    int _levelCount = 1;
    int _levelTheme = 0;
    int _levelSceneIndex = 0;
    int _enviSceneIndex = 0;
    int _winStreak = 0;
    int _failStreak = 0;
};

// How many special missions of each kind have been started, and whether the last is still being played.
class SpecialMissionData {
public:
    SpecialMissionData() = default;
    SpecialMissionData(int night, int escape, int attack, bool inSpecialMission)
        : _nightLevelCount(night),
          _escapeLevelCount(escape),
          _attackLevelCount(attack),
          _inSpecialMission(inSpecialMission) {}

    int NightLevelCount() const { return _nightLevelCount; }
    int EscapeLevelCount() const { return _escapeLevelCount; }
    int AttackLevelCount() const { return _attackLevelCount; }
    bool InSpecialMission() const { return _inSpecialMission; }

    void Describe(Engine::Fields& fields);

private:
    int _nightLevelCount = 0;
    int _escapeLevelCount = 0;
    int _attackLevelCount = 0;
    bool _inSpecialMission = false;
};

class RewardData {
public:
    RewardData(int gold, int diamonds) : _goldCount(gold), _diamondCount(diamonds) {}

    int GoldCount() const { return _goldCount; }
    int DiamondCount() const { return _diamondCount; }  // a second currency, always 0

    void Describe(Engine::Fields& fields);

private:
    int _goldCount;
    int _diamondCount;
};

// A record that holds nothing but an upgrade level.
class LevelRecord {
public:
    explicit LevelRecord(int level = 1) : _level(level) {}

    int Level() const { return _level; }

    void Describe(Engine::Fields& fields);

private:
    int _level;
};

using SoldierData = LevelRecord;  // the troop-support level
using WeaponsData = LevelRecord;  // a weapon's level, in the older scheme that goes by tag

// Places in the unlock order of the special troops; -1 before the first.
class TroopData {
public:
    TroopData() = default;
    TroopData(int unlockIndex, int lastIndex) : _lastTroopUnlockIndex(lastIndex), _troopUnlockIndex(unlockIndex) {}

    int LastTroopUnlockIndex() const { return _lastTroopUnlockIndex; }
    int TroopUnlockIndex() const { return _troopUnlockIndex; }

    void Describe(Engine::Fields& fields);

private:
    int _lastTroopUnlockIndex = -1;
    int _troopUnlockIndex = -1;
};

// How far the meter towards the next special troop has filled, in levels.
class TroopUnlockProgressData {
public:
    explicit TroopUnlockProgressData(int progress = 1) : _progress(progress) {}

    int Progress() const { return _progress; }

    void Describe(Engine::Fields& fields);

private:
    int _progress;
};

class SettingsData {
public:
    SettingsData() = default;
    SettingsData(bool sfxEnable, bool vibrateEnable) : _sfxEnable(sfxEnable), _vibrateEnable(vibrateEnable) {}

    bool SfxEnable() const { return _sfxEnable; }
    bool VibrateEnable() const { return _vibrateEnable; }

    void Describe(Engine::Fields& fields);

private:
    bool _sfxEnable = true;
    bool _vibrateEnable = true;
};

// One weapon of the loadout.
class WeaponsDataNew {
public:
    WeaponsDataNew(int level, Enums::PlayerWeaponState state) : _level(level), _state(state) {}

    int Level() const { return _level; }
    Enums::PlayerWeaponState State() const { return _state; }

    void Describe(Engine::Fields& fields);

private:
    int _level;
    Enums::PlayerWeaponState _state;
};

// The store saves the bare values of these two.
class WeaponCrosshairData {
public:
    explicit WeaponCrosshairData(Enums::CrosshairState state) : _state(state) {}

    Enums::CrosshairState State() const { return _state; }

private:
    Enums::CrosshairState _state;
};

class PlayerTroopStoreExclusiveData {
public:
    explicit PlayerTroopStoreExclusiveData(bool unlocked) : _unlocked(unlocked) {}

    bool Unlocked() const { return _unlocked; }

private:
    bool _unlocked;
};

// Reads the value saved under one of the game's keys as the kind that the key holds. False for a key of no kind that
// this build knows, which is left as it stands.
bool ReadSaved(std::string_view key, Engine::Fields& fields);

}  // namespace Managers::Data::Types
