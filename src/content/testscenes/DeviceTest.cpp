/*
 * Builds a screen with two panels for trying sound and vibration on a real device. Each panel
 * carries the test components and the controls that drive them. The sound panel binds its pitch
 * buttons and volume slider here, whereas the haptics panel only stores its controls in the fields
 * of its component.
 */
#include "content/testscenes/TestScenes.h"
#include "content/testscenes/TestStage.h"
#include "core/debug/DeviceTests.h"
#include "core/utilities/AudioVolumeOverride.h"
#include "engine/base/Format.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using namespace Utilities::Debug;

namespace {

Object& AddTestPanel(Object& canvas, std::string title, float y, float height) {
    return AddDialog(canvas, std::move(title), Across(kTop, y, height, 50));
}

void AddSoundTest(Object& canvas) {
    Object& panel = AddTestPanel(canvas, "SOUND", -510, 520);
    auto& pitch = panel.Add<AudioPitchTest>();
    pitch.test = "Coin";
    float x = -310;
    // Steps of 310 from -310 put the three buttons at -310, 0 and 310, centred on the panel; at
    // 290 wide they leave gaps of 20.
    for (const float factor : {0.5f, 1.0f, 2.0f}) {
        const std::string text = Format("Pitch {0}", factor);
        Button& button = AddButton(panel, text, At(kTop, {x, -170}, {290, kTouchSize}), kGreen, text).button;
        // The factor is captured by value because it ends with its turn of the loop, while pitch
        // is a component that stays on the panel.
        pitch.Bind(button.onClick, [&pitch, factor] { pitch.PlayWithPitch(factor); });
        x += 310;
    }

    auto& volume = panel.Add<Utilities::AudioVolumeOverride>();
    AddLabel(panel, "Volume", At(kTopLeft, {170, -325}, {260, 70}), 48, kMist, TextAlign::Left);
    Slider& slider = AddSlider(panel, "Volume", At(kTop, {60, -325}, {500, kTouchSize}));
    // Set before the handler is bound, so showing the starting volume does not count as a change
    // by the user.
    slider.SetValue(volume.volume);
    volume.Bind(slider.onValueChanged, [&volume](float value) {
        // UpdateVolume takes no argument, so the new value has to be in the field before the call.
        volume.volume = value;
        volume.UpdateVolume();
    });

    auto& mute = panel.Add<MuteTest>();
    mute.muteState = AddLabel(panel, "", At(kBottom, {-230, 70}, {440, 70}), 48);
    mute.muteToggle = AddLabel(panel, "", At(kBottom, {230, 70}, {440, 70}), 48);
}

void AddHapticsTest(Object& canvas) {
    Object& panel = AddTestPanel(canvas, "HAPTICS", -1290, 860);
    auto& test = panel.Add<VibrationTest>();
    // The last two parameters are references to fields of the test, which the row fills with its
    // new slider and value label. The range is set before the value, so that half of max is judged
    // against the right limits: Duration runs from 0 to 2 and starts at 1.
    const auto addRow = [&panel](const char* name, float y, float max, Ref<Slider>& slider, Ref<Label>& value) {
        AddLabel(panel, name, At(kTopLeft, {170, y}, {260, 70}), 48, kMist, TextAlign::Left);
        slider = AddSlider(panel, name, At(kTop, {60, y}, {500, kTouchSize}));
        slider->SetRange(0, max);
        slider->SetValue(max / 2);
        value = AddLabel(panel, "", At(kTopRight, {-90, y}, {130, 70}), 48);
    };
    addRow("Intensity", -160, 1, test.intensitySlider, test.intensityTxt);
    addRow("Sharpness", -310, 1, test.sharpnessSlider, test.sharpnessTxt);
    addRow("Duration", -460, 2, test.durationSlider, test.durationTxt);

    const auto addButton = [&panel](const char* name, float x) -> Button& {
        return AddButton(panel, name, At(kBottom, {x, 200}, {290, kTouchSize}), kGreen, name).button;
    };
    // No click handler is bound here; the component is only told which buttons are its own.
    test.transientButton = addButton("Transient", -310);
    test.contTransientButton = addButton("Continuous", 0);
    test.plainButton = addButton("Plain", 310);
    AddLabel(panel, "API version", At(kBottom, {-160, 70}, {300, 70}), 48, kMist, TextAlign::Right);
    test.versionTxt = AddLabel(panel, "", At(kBottom, {170, 70}, {300, 70}), 48, kWhite, TextAlign::Left);
}

}  // namespace

void BuildDeviceTest(Object& scene) {
    Object& screen = AddTestScreen(scene, "DEVICE", kSlate);
    AddSoundTest(screen);
    AddHapticsTest(screen);
}

}  // namespace Content
