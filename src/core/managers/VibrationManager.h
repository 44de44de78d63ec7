#pragma once

#include "core/settings/VibrationSettings.h"
#include "core/utilities/Singleton.h"

namespace Managers {

// Turns the requests of VibrationEvents into haptic cues, by the rules of its settings.
class VibrationManager : public Utilities::Singleton<VibrationManager> {
public:
    Engine::Asset<Settings::VibrationSettings> settings;

    bool VibrationEnabled() const { return _vibrationStatusFromSettingsUI && settings && settings->enableVibration; }

private:
    void OnEnable() override;

    void Vibrate(Enums::VibrationType type);
    void EnableVibrationStatus(bool enable) { _vibrationStatusFromSettingsUI = enable; }
    void ResetTempIntensity() { _tempIntensity = 0; }
    void Play(const Settings::Vibration& rule);

    bool _vibrationStatusFromSettingsUI = true;
    float _tempIntensity = 0;  // of the next growing cue, whichever rule plays it
};

}  // namespace Managers
