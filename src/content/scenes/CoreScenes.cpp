/*
 * Hands World a builder for each of two scenes, the start-up scene and the core scene. The first
 * builder makes a scene loader and the start-up services. The second puts one manager after
 * another under the root, passes settings assets to those that take them here, and ends with the
 * core services and the start-up problem screen.
 */
#include "content/scenes/CoreScenes.h"

#include "content/Content.h"
#include "content/scenes/ServiceScenes.h"
#include "content/screens/NotLoadedScreens.h"
#include "core/data/DataManager.h"
#include "core/level/LevelManager.h"
#include "core/level/Placeholders.h"
#include "core/level/SceneController.h"
#include "core/level/SceneLoader.h"
#include "core/managers/CurrencyManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "core/managers/PowerupsManager.h"
#include "core/managers/ScoreManager.h"
#include "core/managers/SettingsManager.h"
#include "core/managers/ThemeProgressionManager.h"
#include "core/managers/TimeController.h"
#include "core/managers/TutorialManager.h"
#include "core/managers/VibrationManager.h"
#include "engine/assets/Assets.h"

namespace Content {

using namespace Engine;

namespace {

// Each manager has an object to itself, because a duplicate takes its object with it.
template <class Manager>
Manager& AddManager(Object& root) {
    // The object is named after the manager's type, and the caller gets the component back, so it
    // can go on to set fields or reach the object through Owner().
    return root.AddChild(SimpleTypeName(typeid(Manager))).template Add<Manager>();
}

void BuildStartupScene(Object& root) {
    root.AddChild("SceneLoader").Add<Utilities::SceneLoader>();
    AddStartupServices(root);
}

void BuildCoreScene(Object& root) {
    using namespace Managers;
    AddManager<Data::DataManager>(root);
    AddManager<SettingsManager>(root);
    AddManager<CurrencyManager>(root);
    AddManager<PlayerWeaponsManager>(root);
    AddManager<PowerupsManager>(root);
    AddManager<TutorialManager>(root);
    AddManager<ThemeProgressionManager>(root);
    AddManager<Scoring::ScoreManager>(root);
    // The settings are assigned once Add has returned, so the manager's constructor cannot count
    // on them. The same goes for the time controller below.
    AddManager<VibrationManager>(root).settings =
        LoadAsset<Settings::VibrationSettings>("DevSettings/VibrationSettings");
    AddManager<TimeController>(root).devSettings =
        LoadAsset<Settings::DeveloperSettings>(Settings::DeveloperSettings::kPath);
    AddManager<GameManager>(root);
    // The three components that follow share the level manager's object instead of getting their
    // own, so they go with it if it is removed as a duplicate.
    Object& levels = AddManager<Level::LevelManager>(root).Owner();
    levels.Add<Level::Controllers::SceneController>();
    levels.Add<Level::Controllers::LevelProgressController>();
    levels.Add<Level::Controllers::LevelProgressDebugger>();
    AddCoreServices(root);
    AddStartUpProblem(root);
}

}  // namespace

void RegisterCoreScenes() {
    // The builders are passed as functions and not called here.
    World::RegisterScene(kStartupScene, BuildStartupScene);
    World::RegisterScene(kCoreScene, BuildCoreScene);
}

}  // namespace Content
