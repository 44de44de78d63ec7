/*
 * A vibration request is matched by type against the rules in the settings, and each match plays a
 * preset or a transient cue. Dynamic rules share one intensity that grows with each cue until the
 * reset event returns it to 0.
 */
#include "core/managers/VibrationManager.h"

#include <algorithm>

#include "core/events/VibrationEvents.h"

namespace Managers {

using namespace Engine;
using Events::VibrationEvents;

namespace {

constexpr float kSharpness = 0.5f;
constexpr float kIntensityStep = 0.1f;

}  // namespace

void VibrationManager::OnEnable() {
    Listen(VibrationEvents::onVibrate, &VibrationManager::Vibrate);
    Listen(VibrationEvents::onEnableVibrate, &VibrationManager::EnableVibrationStatus);
    Listen(VibrationEvents::onResetTempIntensity, &VibrationManager::ResetTempIntensity);
}

void VibrationManager::Vibrate(Enums::VibrationType type) {
    if (!VibrationEnabled()) return;
    // The loop does not stop at the first match: two rules of one type both play, and a type
    // without a rule is silent.
    for (const Settings::Vibration& rule : settings->vibrations) {
        if (rule.type == type) Play(rule);
    }
}

void VibrationManager::Play(const Settings::Vibration& rule) {
    switch (rule.feedbackType) {
        case Enums::FeedbackType::Preset: Haptics::PlayPreset(rule.hapticPresets); break;
        case Enums::FeedbackType::Static: Haptics::PlayTransient(rule.intensity, kSharpness); break;
        case Enums::FeedbackType::Dynamic:
            // Starting from 0, a range of 0.3 to 0.5 plays about 0.3, 0.4, 0.5 and then 0.5 again,
            // since the step may pass the top and the next clamp brings it back. std::clamp
            // requires that minIntensity is not above maxIntensity.
            _tempIntensity = std::clamp(_tempIntensity, rule.minIntensity, rule.maxIntensity);
            Haptics::PlayTransient(_tempIntensity, kSharpness);
            _tempIntensity += kIntensityStep;
            break;
    }
}

}  // namespace Managers
