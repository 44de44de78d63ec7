#pragma once

#include <vector>

#include "core/Enums.h"
#include "engine/assets/Asset.h"
#include "engine/haptics/Haptics.h"

namespace Settings {

// How one kind of event feels. Intensities run from 0 to 1.
struct Vibration {
    Enums::VibrationType type = Enums::VibrationType::BlueSoldierDeath;
    Enums::FeedbackType feedbackType = Enums::FeedbackType::Preset;
    Engine::HapticPreset hapticPresets = Engine::HapticPreset::Selection;  // for Preset
    float intensity = 1;                                                   // for Static
    float minIntensity = 0.5f;                                             // for Dynamic
    float maxIntensity = 1;

    void Describe(Engine::Fields& fields);
};

struct VibrationSettings {
    bool enableVibration = true;
    bool enableVibrationLogs = true;
    std::vector<Vibration> vibrations;  // every rule of the requested type plays

    void Describe(Engine::Fields& fields);
};

}  // namespace Settings
