#pragma once

#include <string>
#include <vector>

#include "core/data/Records.h"
#include "core/settings/LevelSettings.h"
#include "core/utilities/Singleton.h"
#include "services/analytics/AnalyticsManager.h"

namespace Managers::Level {

namespace Controllers {
class SceneController;
}

// Decides which level is played: the tutorial, then each theme's scenes in turn with an environment that cycles on its
// own, and special missions in between when the player accepts them. It keeps and saves the progress and the streaks.
class LevelManager : public Utilities::Singleton<LevelManager> {
public:
    static constexpr int kLevelsPerTheme = 6;
    static constexpr int kMaxLevelCount = 100'000;  // beyond any player, and keeps the rewards' arithmetic in an int

    int LevelCount() const { return _levelCount; }  // counted from 1
    int LevelSceneIndex() const { return _levelSceneIndex; }
    bool InTutorial() const { return _levelCount == 1; }

    // Whether the battle that is loaded now is anything but a defence.
    bool InSpecialMission() const;
    // The special mission to offer next; 0 when there are none.
    int SpecialMissionIndex() const;

    // After one of these two, both are ignored until the scenes that it asked for have loaded.
    void Next();
    void Retry();

    void NextSpecialMission();

    // Jumps to a level. In this numbering each theme has seven, the sixth being a special mission.
    void DebugSkipLevel(int levelCount);

    void AddToWinStreak();
    void AddToFailStreak();

    // The next index of a list that starts again after its last entry.
    static int Increment(int current, int length) { return current < length - 1 ? current + 1 : 0; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnStarted();
    void OnCompleted();
    void OnFailed();
    void ResetClickedState() { _clicked = false; }

    void LoadProgressData();
    void VerifyThemeAndLevelIndex();
    void RepairProgress();
    void SetSpecialMissionList();
    void SetFragmentLimit();
    void SaveData();
    void SaveSpecialMissionProgress();

    void LoadSpecialMission(int missionIndex);
    bool HasSpecialMissions() const;  // warns if not
    int MissionInProgress() const;
    const std::vector<std::string>& ThemeLevels() const;
    std::string FirstEnvironment() const;

    int _levelCount = 1;
    int _levelTheme = 0;
    int _levelSceneIndex = 0;
    int _enviSceneIndex = 0;
    int _winStreak = 0;
    int _failStreak = 0;

    // Special missions started.
    int _nightMissionCount = 0;
    int _escapeMissionCount = 0;
    int _attackMissionCount = 0;
    bool _inSpecialMission = false;

    Engine::Asset<Settings::LevelSettings> _settings;
    Engine::Ref<Controllers::SceneController> _sceneController;
    Analytics::AnalyticsManager::LevelInfo _levelInfo;
    bool _clicked = false;
    Enums::WaveVariant _waveVariant = Enums::WaveVariant::Control;
    std::vector<Settings::SpecialMission> _specialMissions;
    Data::Types::SpecialMissionData _specialMissionData;
};

}  // namespace Managers::Level
