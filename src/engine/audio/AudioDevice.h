#pragma once

#include <cstdint>
#include <span>

namespace Engine {

// The port through which sound leaves the engine: a fixed row of voices that play uploaded clips.
class AudioDevice {
public:
    static constexpr int kVoices = 24;

    virtual ~AudioDevice() = default;

    // Keeps mono samples for the life of the device, and returns the clip's number.
    virtual int Upload(std::span<const std::int16_t> samples, int sampleRate) = 0;

    // Replaces whatever the voice was playing.
    virtual void Start(int voice, int clip, bool loop) = 0;
    virtual void Adjust(int voice, float volume, float pitch) = 0;
    virtual void Stop(int voice) = 0;

    virtual void SetListenerVolume(float volume) = 0;
};

}  // namespace Engine
