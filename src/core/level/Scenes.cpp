/*
 * Wraps the engine's scene loading so that a scene already loaded is skipped. Single calls start
 * their work and return, while the routines wait frame by frame until their scenes are in. Both
 * routines end in LoadInOrder and then run the callback, if one was given.
 */
#include "core/level/Scenes.h"

#include <memory>

namespace Utilities {

using namespace Engine;

bool Scenes::IsLevel(std::string_view sceneName) { return World::KindOf(sceneName) == kLevel; }

bool Scenes::IsEnvironment(std::string_view sceneName) { return World::KindOf(sceneName) == kEnvironment; }

bool Scenes::CanBeLoaded(const std::string& sceneName) { return !World::IsLoaded(sceneName); }

// Nothing happens for a scene that is already loaded, even in Single mode, so this cannot restart
// one.
void Scenes::LoadScene(const std::string& sceneName, LoadMode mode) {
    if (CanBeLoaded(sceneName)) World::LoadScene(sceneName, mode);
}

void Scenes::UnloadScene(const std::string& sceneName) {
    if (World::IsLoaded(sceneName)) World::UnloadScene(sceneName);
}

void Scenes::LoadScenes(const Names& scenes) {
    for (const std::string& name : scenes) LoadScene(name, LoadMode::Additive);
}

Routine Scenes::LoadScenesRoutine(Names scenes, Callback onComplete, bool unloadOriginalScene) {
    // Read before the first load, while it still names the old scene.
    const std::string startingScene = World::ActiveScene();
    co_await LoadInOrder(std::move(scenes));
    if (unloadOriginalScene) {
        const auto unload = World::UnloadScene(startingScene);
        while (!unload->IsDone()) co_await NextFrame();
    }
    if (onComplete) onComplete();
}

Routine Scenes::LoadScenesRoutine(Names loadScenes, Names unloadScenes, Callback onComplete) {
    for (const std::string& name : unloadScenes) {
        // With nothing to unload, as on a run's first swap, loading starts at once.
        if (!World::IsLoaded(name)) continue;
        const auto unload = World::UnloadScene(name);
        while (!unload->IsDone()) co_await NextFrame();
    }
    co_await LoadInOrder(std::move(loadScenes));
    if (onComplete) onComplete();
}

Routine Scenes::LoadInOrder(Names scenes) {
    std::vector<std::shared_ptr<SceneOperation>> pending;
    for (const std::string& name : scenes) {
        if (!CanBeLoaded(name)) continue;
        const auto load = pending.emplace_back(World::LoadScene(name, LoadMode::Additive));
        // Held back so that a level and its environment are both read in before the level is
        // activated.
        load->AllowActivation(false);
        while (load->Progress() < SceneOperation::kReadyProgress) co_await NextFrame();
    }
    for (const auto& load : pending) {
        load->AllowActivation(true);
        while (!load->IsDone()) co_await NextFrame();
    }
}

}  // namespace Utilities
