/*
 * Tries out a device's sound and haptics and shows the results in labels or the log. The vibration
 * panel wires its sliders and buttons once in OnStart; a press then reads the sliders afresh,
 * calls Haptics and logs what it sent. The mute panel shows the same switch twice, once polled in
 * each update and once from the event, which lets the two be compared.
 */
#include "core/debug/DeviceTests.h"

#include <sys/utsname.h>

#include "core/debug/DebugPanels.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/haptics/Haptics.h"

namespace Utilities::Debug {

using namespace Engine;

namespace {

std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? Format("{0} {1}", std::string(system.sysname), std::string(system.release)) : "";
}

}  // namespace

// The pitch belongs to the group and not to a single play, so it is set first.
void AudioPitchTest::PlayWithPitch(float pitch) const {
    SoundGroupUtility::SetSoundGroupPitch(test, pitch);
    SoundGroupUtility::Play(test);
}

void MuteTest::OnEnable() {
    Listen(Audio::onMuteChanged, [this](bool muted) { muteToggle->text = Format("MuteToggle: {0}", muted); });
}

void MuteTest::OnUpdate() { muteState->text = Format("MuteState: {0}", Audio::IsMuted()); }

// After the dash of "API-34 (" come the characters "34 ", and the parser drops the blank to give
// 34. A text with no dash, or with something other than a number there, gives nothing.
std::optional<int> VibrationTest::ApiVersion(std::string_view operatingSystem) {
    const std::size_t dash = operatingSystem.find('-');
    return dash == std::string_view::npos ? std::nullopt : ParseWholeNumber(operatingSystem.substr(dash + 1, 3));
}

void VibrationTest::OnStart() {
    Mirror(*intensitySlider, *intensityTxt);
    Mirror(*sharpnessSlider, *sharpnessTxt);
    Mirror(*durationSlider, *durationTxt);
    Bind(transientButton->onClick, &VibrationTest::PlayTransient);
    Bind(contTransientButton->onClick, &VibrationTest::PlayContinuous);
    Bind(plainButton->onClick, &VibrationTest::PlayPlain);

    const std::optional<int> version = ApiVersion(OperatingSystem());
    versionTxt->text = version ? std::to_string(*version) : "unknown";
}

// The direct call to show at the end fills the label before the slider is first moved.
void VibrationTest::Mirror(Slider& slider, Label& label) {
    const auto show = [&label](float value) { label.text = Format("{0:.2f}", value); };
    label.Bind(slider.onValueChanged, show);
    show(slider.Value());
}

void VibrationTest::PlayTransient() const {
    const float intensity = intensitySlider->Value();
    const float sharpness = sharpnessSlider->Value();
    Haptics::PlayTransient(intensity, sharpness);
    Log::Info(Format("TransientVibration: intensity = {0}; sharpness =  {1}", intensity, sharpness));
}

void VibrationTest::PlayContinuous() const {
    const float intensity = intensitySlider->Value();
    const float sharpness = sharpnessSlider->Value();
    const float duration = durationSlider->Value();
    Haptics::PlayContinuous(intensity, sharpness, duration);
    Log::Info(Format("ContinuousTransientVibration: intensity = {0}; sharpness =  {1}; duration =  {2}", intensity,
                     sharpness, duration));
}

void VibrationTest::PlayPlain() const {
    const auto milliseconds = static_cast<int>(durationSlider->Value() * 1000);
    const auto amplitude = static_cast<int>(intensitySlider->Value() * 255);
    Haptics::Vibrate(milliseconds, amplitude);
    Log::Info(Format("PlainVibration: amplitude = {0}; milliseconds = {1}", amplitude, milliseconds));
}

}  // namespace Utilities::Debug
