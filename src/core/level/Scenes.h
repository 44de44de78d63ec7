#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace Utilities {

// Every scene load and unload of the game goes through here, so that no scene is ever loaded twice.
class Scenes {
public:
    using Names = std::vector<std::string>;

    static bool CanBeLoaded(const std::string& sceneName);

    // These start their work and return.
    static void LoadScene(const std::string& sceneName, Engine::LoadMode mode = Engine::LoadMode::Single);
    static void UnloadScene(const std::string& sceneName);
    static void LoadScenes(const Names& scenes);

    // Adds the scenes, and then, if asked, unloads the one that was active before.
    static Engine::Routine LoadScenesRoutine(Names scenes, Engine::Callback onComplete, bool unloadOriginalScene);

    // Clears the old scenes completely before any new one starts loading.
    static Engine::Routine LoadScenesRoutine(Names loadScenes, Names unloadScenes, Engine::Callback onComplete);

private:
    // Loads one after another, and only then activates them, in the same order.
    static Engine::Routine LoadInOrder(Names scenes);
};

}  // namespace Utilities
