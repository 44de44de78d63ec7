#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/LevelSettings.h"
#include "engine/scene/Component.h"

namespace Managers::Level::Controllers {

// A list of scene names.
class SceneData {
public:
    SceneData() = default;
    explicit SceneData(std::vector<std::string> scenes) : _scenes(std::move(scenes)) {}

    const std::vector<std::string>& Scenes() const { return _scenes; }
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    bool IsEmpty() const { return _scenes.empty(); }

    // The name at that index, or at the nearest there is. Empty for an empty list.
    std::string Nearest(int index) const;

private:
    std::vector<std::string> _scenes;
};

// Keeps one level scene and one environment scene loaded, swaps the pair on request, and announces each new pair as
// Progress::SceneLoaded.
class SceneController : public Engine::Component {
public:
    bool logs = true;

    // The first load of a run. The level's index is into the saved theme.
    void Init(const std::string& levelName, const std::string& environmentName);
    void Init(int levelIndex, int environmentIndex);

    void LoadNewScenes(const std::string& levelName, const std::string& environmentName);
    void LoadNewScenes(int themeIndex, int levelIndex, int environmentIndex);
    void LoadSpecialMission(int missionIndex, int environmentIndex, bool nightOnly);

    bool HasSettings() const { return _settings != nullptr; }

    // In the place of what may not be played, such as a scene of another kind that a level list names, a stand-in
    // tells `why` and goes on to the next level. Gives the name to load it under: one of its own, which no scene is
    // registered under, so that it never meets the scene it stands in for.
    static std::string StandIn(std::string why);
    // What the stand-in of that name tells; empty for any other scene.
    static std::string WhyStoodIn(std::string_view sceneName);

    // A level has been loaded, and no other is on its way.
    bool IsSettled() const { return !_oldScenes.empty() && _newScenes.empty(); }

private:
    void OnEnable() override;

    void AssignSettingsAsset();
    void InitSceneData();
    void SelectTheme(int themeIndex);
    void VerifySceneList() const;
    void NotifyEmptySceneArray(std::string_view listName) const;
    std::string LevelOrStandIn(const std::string& levelName) const;
    std::string EnvironmentOrNone(const std::string& environmentName) const;
    Engine::Routine Swap(std::string levelName, std::string environmentName);
    void OnLoadComplete();

    Engine::Asset<Settings::LevelSettings> _settings;
    SceneData _level;
    SceneData _environment;
    std::vector<std::string> _newScenes;  // being loaded
    std::vector<std::string> _oldScenes;  // loaded last
};

}  // namespace Managers::Level::Controllers
