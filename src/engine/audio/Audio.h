#pragma once

#include "engine/base/Event.h"

namespace Engine {

class AudioDevice;

// The sound output as a whole. Sounds themselves are played by the AudioManager.
class Audio {
public:
    // Raised with the new state when the phone's mute switch is flipped.
    static inline Event<bool> onMuteChanged;

    // Scales everything that is heard, 0..1.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    // The phone's mute switch, which silences the output whatever the listener volume.
    static bool IsMuted();

    // For the platform. The device is set before an audio manager exists and outlives the run; without one, nothing
    // is synthesised.
    static void SetMuted(bool muted);
    static void SetDevice(AudioDevice* device);
    static AudioDevice* Device();
};

}  // namespace Engine
