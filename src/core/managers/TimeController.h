#pragma once

#include "core/settings/DeveloperSettings.h"
#include "engine/scene/Component.h"

namespace Managers {

// Owns the time scale: stops time for the pause, and slows it for a moment when a vehicle explodes.
class TimeController : public Engine::Component {
public:
    Engine::Asset<Settings::DeveloperSettings> devSettings;  // without them there is no slow motion
    float slowMotionTimeScale = 0.5f;                        // these two are taken from devSettings
    float slowMotionTimeDuration = 1;                        // seconds of game time
    float timeScale = 0;                                     // the scale last set here, for inspection

private:
    void OnEnable() override;
    void OnStart() override;

    void PauseTimeScale();
    void ResumeTimeScale();
    void OnSceneLoaded();
    void SlowTimeScaleVehicle();
    void SlowTimeScaleSoldier(int count);
    void SlowTimeScale();
    void SetTimeScale(float scale);

    bool _paused = false;
};

}  // namespace Managers
