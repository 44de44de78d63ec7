/*
 * Keeps the player's place in the game, picks the scenes that follow and saves the result. Events
 * drive it: a loaded scene makes it read and repair the saved progress, a win or a loss changes
 * the streaks and goes to analytics, and a request for the next level, a retry or a mission sends
 * scenes to the scene controller. Regular levels are found by theme, scene and environment index,
 * special missions by the sum of three counts. Without a scene controller or settings it reads the
 * saved values and listens to nothing.
 */
#include "core/level/LevelManager.h"
#include "core/data/DataUtility.h"

#include <algorithm>

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "core/data/DataManager.h"
#include "core/events/DebugEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "core/level/SceneController.h"
#include "core/managers/SettingsManager.h"
#include "core/managers/ThemeProgressionManager.h"
#include "core/utilities/CustomLogger.h"
#include "engine/physics/Destruction.h"

namespace Managers::Level {

using namespace Engine;
using Analytics::AnalyticsManager;
using Data::DataManager;
using Enums::MissionType;
using Events::ProgressionEvents;
using Events::UIEvents;

namespace {

// Gives the size as an int, so that CountOf(list) - 1 is -1 for an empty list and not a huge
// unsigned number. RepairProgress relies on that.
template <class T>
int CountOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

}  // namespace

void LevelManager::OnCreate() {
    _sceneController = Owner().Get<Controllers::SceneController>();
    Singleton::OnCreate();
}

void LevelManager::OnEnable() {
    // A manager that was made on demand, outside "Core", has no scenes to run. It only answers questions.
    _settings = _sceneController ? SettingsManager::LevelSettings() : nullptr;
    if (!_settings) return;
    Listen(ProgressionEvents::onSceneLoaded, &LevelManager::LoadProgressData);
    Listen(ProgressionEvents::onSceneLoaded, &LevelManager::SetFragmentLimit);
    Listen(ProgressionEvents::onSceneLoaded, &LevelManager::ResetClickedState);
    Listen(ProgressionEvents::onStarted, &LevelManager::OnStarted);
    Listen(ProgressionEvents::onCompleted, &LevelManager::OnCompleted);
    Listen(ProgressionEvents::onFailed, &LevelManager::OnFailed);
    Listen(UIEvents::onNextLevelLoad, &LevelManager::Next);
    Listen(UIEvents::onRetryLevelClicked, &LevelManager::Retry);
    Listen(UIEvents::onNextSpecialMission, &LevelManager::NextSpecialMission);
    Listen(Events::DebugEvents::onDebugSkipLevel, &LevelManager::DebugSkipLevel);
}

void LevelManager::OnStart() {
    // Comes before the settings check, so that a manager without settings still has the saved
    // counts to answer with.
    LoadProgressData();
    if (!_settings) return;
    _waveVariant = ThemeProgressionManager::Instance()->WaveVariant();
    // Needs _waveVariant from the line above, and must run before the mission checks below, which
    // read the list it fills.
    SetSpecialMissionList();
    if (InTutorial()) {
        _sceneController->Init(_settings->tutorial, FirstEnvironment());
    } else if (_specialMissionData.InSpecialMission() && HasSpecialMissions()) {
        _sceneController->Init(_specialMissions[MissionInProgress()].mission, FirstEnvironment());
    } else {
        _sceneController->Init(_levelSceneIndex, _enviSceneIndex);
    }
    Singleton::OnStart();
}

// --- Moving between levels

void LevelManager::Next() {
    if (_clicked || !_settings) return;
    _clicked = true;
    const auto batch = Utilities::DataUtility::SaveAsOne();
    if (!InTutorial()) {
        // Looks at the old scene index, so it comes before the step below. With six levels in a
        // theme, index 5 gives 6 and the theme moves on; ThemeLevels() then counts the levels of
        // the new theme.
        if (_levelSceneIndex + 1 >= kLevelsPerTheme) {
            _levelTheme = Increment(_levelTheme, CountOf(_settings->levelThemes));
        }
        _levelSceneIndex = Increment(_levelSceneIndex, CountOf(ThemeLevels()));
        _enviSceneIndex = Increment(_enviSceneIndex, CountOf(_settings->environments));
        _inSpecialMission = false;
        // Stores the cleared flag, since OnStart would otherwise find the old one and open a
        // mission again.
        SaveSpecialMissionProgress();
    }
    _sceneController->LoadNewScenes(_levelTheme, _levelSceneIndex, _enviSceneIndex);
    ++_levelCount;
    SaveData();
}

void LevelManager::Retry() {
    if (_clicked || !_settings) return;
    _clicked = true;
    if (InSpecialMission() && HasSpecialMissions()) {
        LoadSpecialMission(MissionInProgress());
    } else if (InTutorial()) {
        _sceneController->LoadNewScenes(_settings->tutorial, FirstEnvironment());
    } else {
        _sceneController->LoadNewScenes(_levelTheme, _levelSceneIndex, _enviSceneIndex);
    }
    SaveData();
}

void LevelManager::NextSpecialMission() {
    if (!HasSpecialMissions()) {
        Next();
        return;
    }
    // Must be read before a count below goes up, since the index is derived from the counts.
    const int index = SpecialMissionIndex();
    const auto batch = Utilities::DataUtility::SaveAsOne();
    LoadSpecialMission(index);
    switch (_specialMissions[index].missionType) {
        case MissionType::Attack: ++_attackMissionCount; break;
        case MissionType::Escape: ++_escapeMissionCount; break;
        case MissionType::Night: ++_nightMissionCount; break;
        case MissionType::Defense: break;
    }
    ++_levelCount;
    SaveData();
    _inSpecialMission = true;
    SaveSpecialMissionProgress();
}

void LevelManager::DebugSkipLevel(int levelCount) {
    constexpr int kNumbersPerTheme = kLevelsPerTheme + 1;
    constexpr int kMissionPosition = kLevelsPerTheme - 1;
    if (levelCount < 1 || !_settings) return;

    _levelCount = std::min(levelCount, kMaxLevelCount);
    if (InTutorial()) {
        _sceneController->LoadNewScenes(_settings->tutorial, FirstEnvironment());
    } else {
        // Six levels and a mission make seven numbers to a theme. Level 7 gives 5 / 7 = 0 and
        // position 5, the mission; level 9 gives 7 / 7 = 1 and position 0, the start of the next
        // theme. A theme past the end of the list becomes 0.
        const int theme = (_levelCount - 2) / kNumbersPerTheme;
        const int position = (_levelCount - 2) % kNumbersPerTheme;
        _levelTheme = theme < CountOf(_settings->levelThemes) ? theme : 0;
        // The seventh number plays the theme's last scene, and is saved as that scene, so that Next goes on from it.
        _levelSceneIndex = std::min(position, kLevelsPerTheme - 1);
        if (position == kMissionPosition && HasSpecialMissions()) {
            LoadSpecialMission(SpecialMissionIndex());
        } else {
            _sceneController->LoadNewScenes(_levelTheme, _levelSceneIndex, _enviSceneIndex);
        }
    }
    SaveData();
}

// --- Special missions

bool LevelManager::InSpecialMission() const {
    // Asks the running battle and not the saved flag; with no battle the answer is false.
    const auto* battle = Soldiers::Spawner::RedTroopSpawnHandler::Instance();
    return battle && battle->missionType != MissionType::Defense;
}

// Goes round the list in a circle: with four missions, five started gives 5 % 4 = 1. The empty
// list is caught first, since a remainder by zero is undefined.
int LevelManager::SpecialMissionIndex() const {
    const int started = _escapeMissionCount + _attackMissionCount + _nightMissionCount;
    return _specialMissions.empty() ? 0 : started % CountOf(_specialMissions);
}

// The count went up when the mission started, so the one being played lies one before the next.
// With four missions, a next index of 2 gives 1, and 0 wraps to 3. An empty list would give -1, so
// OnStart and Retry ask HasSpecialMissions first.
int LevelManager::MissionInProgress() const {
    const int next = SpecialMissionIndex();
    return (next > 0 ? next : CountOf(_specialMissions)) - 1;
}

bool LevelManager::HasSpecialMissions() const {
    CustomLogger::LogWarning(*this, "There are no special missions; a regular level is played instead",
                             _specialMissions.empty());
    return !_specialMissions.empty();
}

void LevelManager::SetSpecialMissionList() { _specialMissions = _settings->SpecialMissions(_waveVariant); }

void LevelManager::LoadSpecialMission(int missionIndex) {
    const bool nightOnly = Settings::LevelSettings::IsNightOnly(ThemeProgressionManager::Instance()->WaveVariant());
    // The manager may be gone when the callback runs, so its Ref is tested. The environment index
    // is read at that moment, while the mission and the night setting are fixed now.
    UIEvents::ShowCurtain(true, [self = Ref(this), missionIndex, nightOnly] {
        if (self) self->_sceneController->LoadSpecialMission(missionIndex, self->_enviSceneIndex, nightOnly);
    });
}

// --- The outcome of a level

void LevelManager::OnStarted() {
    ResetClickedState();
    AnalyticsManager::LevelStart(_levelInfo);
}

void LevelManager::OnCompleted() {
    AddToWinStreak();
    AnalyticsManager::LevelComplete(_levelInfo);
}

void LevelManager::OnFailed() {
    AddToFailStreak();
    AnalyticsManager::LevelFail(_levelInfo);
}

// Changes the fields alone; the streak reaches the save with the next SaveData, such as the one in
// Next or Retry.
void LevelManager::AddToWinStreak() {
    _failStreak = 0;
    ++_winStreak;
}

void LevelManager::AddToFailStreak() {
    _winStreak = 0;
    ++_failStreak;
}

// --- Saved progress

void LevelManager::LoadProgressData() {
    const Data::Types::ProgressionData saved = DataManager::Instance()->Progress();
    _levelCount = saved.LevelCount();
    _levelTheme = saved.LevelTheme();
    _levelSceneIndex = saved.LevelSceneIndex();
    _enviSceneIndex = saved.EnvironmentSceneIndex();
    _winStreak = saved.WinStreak();
    _failStreak = saved.FailStreak();
    if (!_settings) return;

    // Must come before the repair, which would clamp a scene index of 14 to the last scene of the
    // saved theme. With six levels to a theme and three themes, it becomes theme 2, scene 2.
    VerifyThemeAndLevelIndex();
    RepairProgress();
    CustomLogger::Log(*this,
                      Format("Progression Data: Level {0}, Theme {1}, SceneInd {2}, EnvInd {3}, Win {4}, Fail {5}",
                             _levelCount, _levelTheme, _levelSceneIndex, _enviSceneIndex, _winStreak, _failStreak));
    if (ThemeLevels().empty()) return;

    _levelInfo = {.LevelName = Format("Level {0}", _levelCount),
                  .LevelNumber = static_cast<float>(_levelCount),
                  .SceneName = "Scene " + ThemeLevels()[_levelSceneIndex]};
    CustomLogger::Log(*this, Format("Level Info: Name {0}, Number {1}, Scene {2}", _levelInfo.LevelName, _levelCount,
                                    _levelInfo.SceneName));

    _specialMissionData = DataManager::Instance()->LoadSpecialMissionProgress();
    _nightMissionCount = _specialMissionData.NightLevelCount();
    _escapeMissionCount = _specialMissionData.EscapeLevelCount();
    _attackMissionCount = _specialMissionData.AttackLevelCount();
}

// A scene index that counts across the themes becomes a theme and an index within it.
void LevelManager::VerifyThemeAndLevelIndex() {
    if (_levelSceneIndex < kLevelsPerTheme) return;
    _levelTheme = _levelSceneIndex / kLevelsPerTheme % CountOf(_settings->levelThemes);
    _levelSceneIndex %= kLevelsPerTheme;
    SaveData();
}

// A save may be damaged, or come from a build with other levels.
void LevelManager::RepairProgress() {
    const auto repair = [this](std::string_view what, int& value, int min, int max) {
        // An empty list gives a max of -1. Raising it to min keeps the bounds in order, as
        // std::clamp requires, and the result is 0.
        const int sound = std::clamp(value, min, std::max(min, max));
        if (sound == value) return;
        CustomLogger::LogWarning(*this, Format("The saved {0} {1} is out of range; using {2}", what, value, sound));
        value = sound;
        SaveData();
    };
    repair("level count", _levelCount, 1, kMaxLevelCount);
    // Comes before the scene index, because ThemeLevels() looks up its list by theme without a
    // bounds check.
    repair("theme", _levelTheme, 0, CountOf(_settings->levelThemes) - 1);
    repair("scene index", _levelSceneIndex, 0, CountOf(ThemeLevels()) - 1);
    repair("environment index", _enviSceneIndex, 0, CountOf(_settings->environments) - 1);
}

void LevelManager::SaveData() {
    // The values are matched by position and are all numbers, so a changed order could compile and
    // still save them in the wrong places.
    DataManager::Instance()->SaveProgress(
        {_levelCount, _levelTheme, _levelSceneIndex, _enviSceneIndex, _winStreak, _failStreak});
}

void LevelManager::SaveSpecialMissionProgress() {
    DataManager::Instance()->SaveSpecialMissionProgress(
        {_nightMissionCount, _escapeMissionCount, _attackMissionCount, _inSpecialMission});
}

// --- Settings

void LevelManager::SetFragmentLimit() {
    // Reads _settings without a check, because OnEnable registers this handler only once the
    // settings are there.
    auto* destruction = World::Find<DestructionManager>();
    if (!destruction || destruction->maxFragmentAmount == _settings->maxFragmentAmount) return;
    CustomLogger::Log(*this, Format("Fragment limit changed from {0} to {1}", destruction->maxFragmentAmount,
                                    _settings->maxFragmentAmount));
    destruction->maxFragmentAmount = _settings->maxFragmentAmount;
}

const std::vector<std::string>& LevelManager::ThemeLevels() const { return _settings->levelThemes[_levelTheme].levels; }

std::string LevelManager::FirstEnvironment() const {
    return Controllers::SceneData(_settings->environments).Nearest(0);
}

}  // namespace Managers::Level
