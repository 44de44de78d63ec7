#pragma once

#include "core/Enums.h"
#include "engine/base/Event.h"

namespace Events {

// Requests for haptic cues.
struct VibrationEvents {
    VibrationEvents() = delete;

    static inline Engine::Event<Enums::VibrationType> onVibrate;
    static inline Engine::Event<bool> onEnableVibrate;   // the player's switch
    static inline Engine::Event<> onResetTempIntensity;  // a growing cue starts weak again

    static void Vibrate(Enums::VibrationType type) { onVibrate.Raise(type); }
    static void EnableVibrate(bool enabled) { onEnableVibrate.Raise(enabled); }
    static void ResetTempIntensity() { onResetTempIntensity.Raise(); }
};

}  // namespace Events
