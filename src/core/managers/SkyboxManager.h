#pragma once

#include <optional>

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace Managers {

// Gives a level scene its day or night look. It acts only in a scene that has an object named "Directional Light".
class SkyboxManager : public Engine::Component {
public:
    enum class EnvironmentTime { DayTime, NightTime };

    EnvironmentTime environmentTime = EnvironmentTime::DayTime;
    std::optional<Engine::Sky> skybox;  // by day; at night the sky and the light stay as the scene set them
    Engine::Color dayTimeColor;         // ambient
    Engine::Color nightTimeColor;

    void ChangeSky();

private:
    void OnStart() override { ChangeSky(); }
};

}  // namespace Managers
