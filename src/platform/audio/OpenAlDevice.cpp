/*
 * Maps the engine's voice and clip numbers onto OpenAL sources and buffers. A voice is an index
 * into a fixed set of sources, and a clip is the index that Upload returned. Speakers and loopback
 * differ only in how the device is opened and which attributes it gets; both go through Open,
 * which returns null if a step fails. Playback calls name no context and act on the one that Open
 * made current.
 */
#include "platform/audio/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Platform {

// Owns the device and its context, and so also cleans up when Open gives up halfway.
struct OpenAlDevice::Output {
    explicit Output(ALCdevice* opened) : device(opened) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        if (context) {
            // A context must not be current when it is destroyed, and it must be gone before its
            // device is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenDefault() {
    return Open(std::make_unique<Output>(alcOpenDevice(nullptr)), {});
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    return Open(
        std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr)),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(std::unique_ptr<Output> output, std::vector<int> attributes) {
    if (!output->device) return nullptr;
    // OpenAL reads pairs of key and value up to a zero. The zero is added here, so callers pass
    // their pairs without one.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    output->context = alcCreateContext(output->device, attributes.data());
    if (!output->context || !alcMakeContextCurrent(output->context)) return nullptr;
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(output)));
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Output> output) : _output(std::move(output)) {
    alGenSources(kVoices, _sources.data());
}

OpenAlDevice::~OpenAlDevice() {
    // Sources go first, because a buffer still attached to a source cannot be deleted. The context
    // is still there, as _output is destroyed after this body.
    alDeleteSources(kVoices, _sources.data());
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

int OpenAlDevice::Upload(std::span<const std::int16_t> samples, int sampleRate) {
    ALuint& buffer = _buffers.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    // Buffers are kept until the device is destroyed, so an index stays valid; the first clip is
    // 0.
    return static_cast<int>(_buffers.size()) - 1;
}

void OpenAlDevice::Start(int voice, int clip, bool loop) {
    const ALuint source = _sources[voice];
    // The buffer of a playing source cannot be changed, so a voice in use is cut off first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(_buffers[clip]));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
}

void OpenAlDevice::Adjust(int voice, float volume, float pitch) {
    alSourcef(_sources[voice], AL_GAIN, volume);
    alSourcef(_sources[voice], AL_PITCH, pitch);
}

void OpenAlDevice::Stop(int voice) { alSourceStop(_sources[voice]); }

void OpenAlDevice::SetListenerVolume(float volume) { alListenerf(AL_GAIN, volume); }

void OpenAlDevice::SetSuspended(bool suspended) {
    if (suspended) {
        alcDevicePauseSOFT(_output->device);
    } else {
        alcDeviceResumeSOFT(_output->device);
    }
}

std::vector<float> OpenAlDevice::Record(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kLoopbackRate));
    // The call counts in frames, and in mono a frame is one float, so the vector's size fits: half
    // a second is 22050.
    alcRenderSamplesSOFT(_output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace Platform
