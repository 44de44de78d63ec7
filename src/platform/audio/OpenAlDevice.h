#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Platform {

// Plays the engine's voices through OpenAL, whose output limiter keeps the mix from clipping. One at a time.
class OpenAlDevice final : public Engine::AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // The machine's speakers; null when it has none.
    static std::unique_ptr<OpenAlDevice> OpenDefault();

    // A device that is heard only through Record.
    static std::unique_ptr<OpenAlDevice> OpenLoopback();

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice() override;

    int Upload(std::span<const std::int16_t> samples, int sampleRate) override;
    void Start(int voice, int clip, bool loop) override;
    void Adjust(int voice, float volume, float pitch) override;
    void Stop(int voice) override;
    void SetListenerVolume(float volume) override;

    // Silences the speakers and holds every voice where it is, for while the game is in the background.
    void SetSuspended(bool suspended);

    // The next stretch of a loopback device's mix, in mono.
    std::vector<float> Record(float seconds);

private:
    struct Output;

    explicit OpenAlDevice(std::unique_ptr<Output> output);
    static std::unique_ptr<OpenAlDevice> Open(std::unique_ptr<Output> output, std::vector<int> attributes);

    std::unique_ptr<Output> _output;
    std::array<unsigned, kVoices> _sources{};
    std::vector<unsigned> _buffers;
};

}  // namespace Platform
