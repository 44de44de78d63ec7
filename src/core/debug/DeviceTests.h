#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

// Panels for trying a device's sound and haptics by hand.
namespace Utilities::Debug {

class AudioPitchTest : public Engine::Component {
public:
    std::string test;  // a sound group

    void PlayWithPitch(float pitch) const;
};

// Shows the state of the phone's mute switch, and the last change that was announced.
class MuteTest : public Engine::Component {
public:
    Engine::Ref<Engine::Label> muteState;
    Engine::Ref<Engine::Label> muteToggle;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

class VibrationTest : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> intensitySlider;
    Engine::Ref<Engine::Slider> sharpnessSlider;
    Engine::Ref<Engine::Slider> durationSlider;  // seconds
    Engine::Ref<Engine::Label> intensityTxt;
    Engine::Ref<Engine::Label> sharpnessTxt;
    Engine::Ref<Engine::Label> durationTxt;
    Engine::Ref<Engine::Button> transientButton;
    Engine::Ref<Engine::Button> contTransientButton;
    Engine::Ref<Engine::Button> plainButton;
    Engine::Ref<Engine::Label> versionTxt;

    // The number in the three characters after the first dash of a description such as "System 14 / API-34 (...)".
    static std::optional<int> ApiVersion(std::string_view operatingSystem);

    // `x` on the scale from `a` to `b`, as a value on the scale from `c` to `d`.
    static float Remap(float x, float a, float b, float c, float d) { return (x - a) / (b - a) * (d - c) + c; }

private:
    void OnStart() override;

    void Mirror(Engine::Slider& slider, Engine::Label& label);
    void PlayTransient() const;
    void PlayContinuous() const;
    void PlayPlain() const;
};

}  // namespace Utilities::Debug
