#include "core/level/SceneController.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/data/DataManager.h"
#include "core/events/ProgressionEvents.h"
#include "core/level/Scenes.h"
#include "core/managers/SettingsManager.h"
#include "core/utilities/CustomLogger.h"

namespace Managers::Level::Controllers {

using namespace Engine;

namespace {

// What each stand-in of the run tells, by the name that it is loaded under.
struct StandIns {
    std::map<std::string, std::string, std::less<>> reasons;
};

std::string Misnamed(std::string_view scene, std::string_view kind) {
    return Format("{0}.json: \"{1}\" is not {2}", Settings::LevelSettings::kPath, scene, kind);
}

template <class T>
T NearestEntry(const std::vector<T>& list, int index) {
    return list.empty() ? T() : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

std::string SceneData::Nearest(int index) const { return NearestEntry(_scenes, index); }

void SceneController::OnEnable() {
    Listen(World::SceneLoaded(), [this](const std::string& name) { CustomLogger::Log(*this, "Loaded " + name, logs); });
}

void SceneController::Init(const std::string& levelName, const std::string& environmentName) {
    AssignSettingsAsset();
    LoadNewScenes(levelName, environmentName);
}

void SceneController::Init(int levelIndex, int environmentIndex) {
    AssignSettingsAsset();
    LoadNewScenes(_level.Nearest(levelIndex), _environment.Nearest(environmentIndex));
}

void SceneController::LoadNewScenes(const std::string& levelName, const std::string& environmentName) {
    // A name is empty when its list is, which has been reported. The scenes that are loaded stay.
    if (levelName.empty() || environmentName.empty()) return;
    std::string level = LevelOrStandIn(levelName);  // told before the environment
    Run(Swap(std::move(level), EnvironmentOrNone(environmentName)));
}

void SceneController::LoadNewScenes(int themeIndex, int levelIndex, int environmentIndex) {
    if (!HasSettings()) return;
    SelectTheme(themeIndex);
    LoadNewScenes(_level.Nearest(levelIndex), _environment.Nearest(environmentIndex));
}

void SceneController::LoadSpecialMission(int missionIndex, int environmentIndex, bool nightOnly) {
    if (!HasSettings()) return;
    const auto& missions = nightOnly ? _settings->specialMissionsNightOnly : _settings->specialMissions7;
    if (missions.empty()) NotifyEmptySceneArray("Special Missions");
    LoadNewScenes(NearestEntry(missions, missionIndex).mission, _environment.Nearest(environmentIndex));
}

void SceneController::AssignSettingsAsset() {
    _settings = SettingsManager::LevelSettings();
    InitSceneData();
}

void SceneController::InitSceneData() {
    if (!HasSettings()) return;
    _environment = SceneData(_settings->environments);
    SelectTheme(Data::DataManager::Instance()->Progress().LevelTheme());
}

void SceneController::SelectTheme(int themeIndex) {
    _level = SceneData(NearestEntry(_settings->levelThemes, themeIndex).levels);
    VerifySceneList();
}

void SceneController::VerifySceneList() const {
    if (_level.IsEmpty()) NotifyEmptySceneArray("Levels");
    if (_environment.IsEmpty()) NotifyEmptySceneArray("Environments");
}

void SceneController::NotifyEmptySceneArray(std::string_view listName) const {
    CustomLogger::LogWarning(*this, Format("Cannot load scenes. <b>{0}</b> in <i>LevelSettings</i> is empty", listName),
                             logs);
}

std::string SceneController::StandIn(std::string why) {
    auto& reasons = Facility<StandIns>().reasons;
    std::string name;
    for (auto number = reasons.size() + 1; name.empty() || World::HasScene(name) || reasons.contains(name); ++number) {
        name = Format("Stand-in {0}", number);
    }
    reasons.emplace(name, std::move(why));
    return name;
}

std::string SceneController::WhyStoodIn(std::string_view sceneName) {
    const auto& reasons = Facility<StandIns>().reasons;
    const auto found = reasons.find(sceneName);
    return found == reasons.end() ? "" : found->second;
}

// Anything else would leave the player a picture with nothing to touch, the start-up's loading for ever, or a scene
// for developers with no way on; the stand-in goes on to the next level. A name that nothing has registered is built
// by the stand-in as it stands, as a level whose file is missing.
std::string SceneController::LevelOrStandIn(const std::string& levelName) const {
    if (Utilities::Scenes::IsLevel(levelName) || !World::HasScene(levelName)) return levelName;
    std::string why = Misnamed(levelName, "a level");
    CustomLogger::LogError(*this, why, logs);
    return StandIn(std::move(why));
}

// Another level would be laid over the level, and any other scene is no better. The level does without.
std::string SceneController::EnvironmentOrNone(const std::string& environmentName) const {
    if (Utilities::Scenes::IsEnvironment(environmentName)) return environmentName;
    CustomLogger::LogError(*this, Misnamed(environmentName, "an environment") + "; the level is played without one",
                           logs);
    return {};
}

Routine SceneController::Swap(std::string levelName, std::string environmentName) {
    // Two swaps at once would leave two levels loaded, so a second request waits its turn.
    while (!_newScenes.empty()) co_await NextFrame();
    _newScenes = {std::move(levelName)};
    if (!environmentName.empty()) _newScenes.push_back(std::move(environmentName));
    co_await Utilities::Scenes::LoadScenesRoutine(_newScenes, _oldScenes, nullptr);
    OnLoadComplete();
}

void SceneController::OnLoadComplete() {
    _oldScenes = std::exchange(_newScenes, {});
    Events::ProgressionEvents::SetProgress(Enums::Progress::SceneLoaded);
}

}  // namespace Managers::Level::Controllers
