/*
 * Turns vibration cues into pulses and hands them to the one registered device. Presets go
 * straight to PlayPulses with fixed values, while PlayTransient and Vibrate pass through
 * PlayContinuous, which clamps what callers give.
 */
#include "engine/haptics/Haptics.h"

#include <initializer_list>

#include "engine/base/Facility.h"
#include "engine/math/Math.h"

namespace Engine::Haptics {
namespace {

constexpr float kTransientSeconds = 0.04f;
constexpr float kFullAmplitude = 255;

struct HapticOutput {
    HapticDevice* device = nullptr;
};

void PlayPulses(std::initializer_list<HapticPulse> pulses) {
    HapticDevice* device = Facility<HapticOutput>().device;
    if (!device) return;
    // The whole cue is handed over at once, without waiting between pulses; only each pulse's
    // delay sets them apart.
    for (const HapticPulse& pulse : pulses) device->Play(pulse);
}

}  // namespace

void SetDevice(HapticDevice* device) { Facility<HapticOutput>().device = device; }

void PlayPreset(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return PlayPulses({{0.3f, 0.9f, 0.02f}});
        // Delays count from the start of the cue, not from the end of the pulse before: the first
        // pulse ends at 0.05 s, the second runs from 0.12 to 0.22 s.
        case HapticPreset::Success: return PlayPulses({{0.4f, 0.6f, 0.05f}, {1, 0.6f, 0.1f, 0.12f}});
        case HapticPreset::Warning: return PlayPulses({{1, 0.5f, 0.1f}, {0.5f, 0.5f, 0.06f, 0.2f}});
        case HapticPreset::Failure:
            return PlayPulses({{0.6f, 0.4f, 0.07f}, {0.8f, 0.4f, 0.07f, 0.12f}, {1, 0.2f, 0.2f, 0.24f}});
        case HapticPreset::LightImpact: return PlayPulses({{0.3f, 0.5f, 0.04f}});
        case HapticPreset::MediumImpact: return PlayPulses({{0.6f, 0.5f, 0.08f}});
        case HapticPreset::HeavyImpact: return PlayPulses({{1, 0.3f, 0.16f}});
        case HapticPreset::RigidImpact: return PlayPulses({{1, 1, 0.04f}});
        case HapticPreset::SoftImpact: return PlayPulses({{0.3f, 0, 0.16f}});
        case HapticPreset::None: return;
    }
}

void PlayTransient(float intensity, float sharpness) { PlayContinuous(intensity, sharpness, kTransientSeconds); }

void PlayContinuous(float intensity, float sharpness, float seconds) {
    // A length of zero or less plays nothing.
    if (seconds > 0) PlayPulses({{Clamp01(intensity), Clamp01(sharpness), seconds}});
}

void Vibrate(int milliseconds, int amplitude) {
    // An amplitude of 128 for 50 ms becomes intensity 0.5 for 0.05 s; amplitudes beyond 255 are
    // clamped to full strength.
    PlayContinuous(static_cast<float>(amplitude) / kFullAmplitude, 0, static_cast<float>(milliseconds) / 1000);
}

}  // namespace Engine::Haptics
