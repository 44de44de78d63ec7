#pragma once

#include <string>

#include "core/events/LevelEvents.h"
#include "core/level/Scenes.h"
#include "engine/scene/Component.h"

namespace Utilities {

// Moves the game on from the start-up scene, a moment after the publisher has reported ready.
class SceneLoader : public Engine::Component {
public:
    float delay = 1.5f;  // seconds of game time
    std::string sceneName = "Core";

    void DelayedLoad() { After(Engine::Seconds(delay), &SceneLoader::LoadScene); }
    void LoadScene() const { Scenes::LoadScene(sceneName); }

private:
    void OnEnable() override { Listen(Events::LevelEvents::onConfigLoaded, &SceneLoader::DelayedLoad); }
};

}  // namespace Utilities
