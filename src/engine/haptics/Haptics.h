#pragma once

namespace Engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

// One stretch of vibration. Every cue is played as one or a few of these.
struct HapticPulse {
    float intensity = 1;     // 0..1
    float sharpness = 0.5f;  // 0 is a dull rumble, 1 a crisp tick
    float duration = 0;      // seconds of real time
    float delay = 0;         // seconds of real time after the cue began
};

// The port through which vibration leaves the engine.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Play(const HapticPulse& pulse) = 0;
};

// Vibration cues. Without a device they do nothing.
namespace Haptics {

// The device, which may be null, must outlive its use.
void SetDevice(HapticDevice* device);

void PlayPreset(HapticPreset preset);
void PlayTransient(float intensity, float sharpness);
void PlayContinuous(float intensity, float sharpness, float seconds);

// A plain motor vibration; `amplitude` is 0..255.
void Vibrate(int milliseconds, int amplitude);

}  // namespace Haptics
}  // namespace Engine
