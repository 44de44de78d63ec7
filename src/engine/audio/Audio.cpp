/*
 * Keeps the listener volume, the mute state and the device in one shared AudioOutput, and sends
 * the device the volume that results. Changes made while there is no device are kept and reach it
 * in SetDevice. Muting sends 0 but leaves the stored volume alone, so unmuting restores it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Facility.h"
#include "engine/math/Math.h"

namespace Engine {
namespace {

struct AudioOutput {
    AudioDevice* device = nullptr;
    float volume = 1;
    bool muted = false;
};

void ApplyListenerVolume() {
    const AudioOutput& output = Facility<AudioOutput>();
    if (output.device) output.device->SetListenerVolume(output.muted ? 0 : output.volume);
}

}  // namespace

float Audio::ListenerVolume() { return Facility<AudioOutput>().volume; }

void Audio::SetListenerVolume(float volume) {
    Facility<AudioOutput>().volume = Clamp01(volume);
    ApplyListenerVolume();
}

bool Audio::IsMuted() { return Facility<AudioOutput>().muted; }

void Audio::SetMuted(bool muted) {
    // A repeated state ends here, so listeners hear of real changes only.
    if (std::exchange(Facility<AudioOutput>().muted, muted) == muted) return;
    ApplyListenerVolume();
    onMuteChanged.Raise(muted);
}

void Audio::SetDevice(AudioDevice* device) {
    Facility<AudioOutput>().device = device;
    ApplyListenerVolume();
}

AudioDevice* Audio::Device() { return Facility<AudioOutput>().device; }

}  // namespace Engine
