#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace Utilities {

// Every scene load and unload of the game goes through here, so that no scene is ever loaded twice.
class Scenes {
public:
    using Names = std::vector<std::string>;

    // What the level flow takes a scene for, given when it is registered. Any other scene, such as "Core" or a scene
    // for developers, has no kind, and no list of the level settings may name it.
    static constexpr std::string_view kLevel = "level";
    static constexpr std::string_view kEnvironment = "environment";
    static bool IsLevel(std::string_view sceneName);
    static bool IsEnvironment(std::string_view sceneName);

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
