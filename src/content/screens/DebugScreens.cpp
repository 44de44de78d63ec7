#include "content/screens/DebugScreens.h"

#include "content/screens/Widgets.h"
#include "core/debug/DebugPanels.h"
#include "core/debug/DeviceTests.h"
#include "engine/base/Format.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using namespace Utilities::Debug;

namespace {

template <class Panel>
void AddDebugPanel(Object& sceneRoot, const std::string& name, std::string prompt, float y) {
    constexpr int kAboveTheLevelsCanvas = 10;
    Object& canvas = AddCanvas(sceneRoot, name + "Panel", kAboveTheLevelsCanvas);
    canvas.Get<Canvas>()->SetEnabled(false);
    TextField& field = AddTextField(canvas, name, At(kMidLeft, {180, y}, {320, kTouchSize}), std::move(prompt));
    canvas.Add<Panel>().Bind(field.onSubmit, &DebugPanel::OnEnter);
}

Object& AddTestPanel(Object& canvas, std::string title, float y, float height) {
    return AddDialog(canvas, std::move(title), Across(kCenter, y, height, 50));
}

void AddSoundTest(Object& canvas) {
    Object& panel = AddTestPanel(canvas, "SOUND", 560, 520);
    auto& pitch = panel.Add<AudioPitchTest>();
    pitch.test = "Coin";
    float x = -310;
    for (const float factor : {0.5f, 1.0f, 2.0f}) {
        const std::string text = Format("Pitch {0}", factor);
        Button& button = AddButton(panel, text, At(kTop, {x, -190}, {290, kTouchSize}), kGreen, text).button;
        pitch.Bind(button.onClick, [&pitch, factor] { pitch.PlayWithPitch(factor); });
        x += 310;
    }

    auto& mute = panel.Add<MuteTest>();
    mute.muteState = AddLabel(panel, "", Across(kBottom, 160, 70), 52);
    mute.muteToggle = AddLabel(panel, "", Across(kBottom, 80, 70), 52);
}

void AddHapticsTest(Object& canvas) {
    Object& panel = AddTestPanel(canvas, "HAPTICS", -290, 940);
    auto& test = panel.Add<VibrationTest>();
    const auto addRow = [&panel](const char* name, float y, float max, Ref<Slider>& slider, Ref<Label>& value) {
        AddLabel(panel, name, At(kTopLeft, {170, y}, {260, 70}), 48, kMist, TextAlign::Left);
        slider = AddSlider(panel, name, At(kTop, {60, y}, {500, kTouchSize}));
        slider->SetRange(0, max);
        slider->SetValue(max / 2);
        value = AddLabel(panel, "", At(kTopRight, {-90, y}, {130, 70}), 48);
    };
    addRow("Intensity", -180, 1, test.intensitySlider, test.intensityTxt);
    addRow("Sharpness", -330, 1, test.sharpnessSlider, test.sharpnessTxt);
    addRow("Duration", -480, 2, test.durationSlider, test.durationTxt);

    const auto addButton = [&panel](const char* name, float x) -> Button& {
        return AddButton(panel, name, At(kBottom, {x, 250}, {290, kTouchSize}), kGreen, name).button;
    };
    test.transientButton = addButton("Transient", -310);
    test.contTransientButton = addButton("Continuous", 0);
    test.plainButton = addButton("Plain", 310);
    AddLabel(panel, "API version", At(kBottom, {-160, 90}, {300, 70}), 48, kMist, TextAlign::Right);
    test.versionTxt = AddLabel(panel, "", At(kBottom, {170, 90}, {300, 70}), 48, kWhite, TextAlign::Left);
}

void BuildDeviceTestScene(Object& root) {
    root.AddChild("EventSystem").Add<EventSystem>();
    Object& canvas = AddCanvas(root, "Canvas");
    AddShape(canvas, Fill(), kSlate);
    AddSoundTest(canvas);
    AddHapticsTest(canvas);
}

}  // namespace

void BuildDebugPanels(Object& sceneRoot) {
    AddDebugPanel<DebugAddCoins>(sceneRoot, "DebugGold", "Add gold", 300);
    AddDebugPanel<DebugChangeVariant>(sceneRoot, "DebugVariant", "Variant 0-3", 150);
    AddDebugPanel<LevelSelector>(sceneRoot, "DebugLevel", "Go to level", 300);
}

void RegisterDeviceTestScene() { World::RegisterScene("DeviceTest", BuildDeviceTestScene); }

}  // namespace Content
