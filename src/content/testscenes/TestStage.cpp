/*
 * Supplies the common pieces of a test scene: a titled canvas, rows of buttons, and a field with a
 * camera over it. AddActionRow is meant for the screen that AddTestScreen returns, while Stand
 * fills the field that AddTestField makes.
 */
#include "content/testscenes/TestStage.h"

#include "content/terrain/Terrain.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

Object& AddTestScreen(Object& scene, std::string title, Color backdrop) {
    scene.AddChild("EventSystem").Add<EventSystem>();
    Object& canvas = AddCanvas(scene, "Canvas");
    // Hangs from the canvas and not from the safe area, so that it reaches the edges of the
    // screen.
    if (backdrop != kClear) AddShape(canvas, Fill(), backdrop);
    Object& screen = AddSafeArea(canvas);
    AddLabel(screen, std::move(title), Across(kTop, -90, 120, 60), 84, kGold);
    return screen;
}

void AddActionRow(Object& screen, int row, Color color, const std::vector<TestAction>& actions) {
    constexpr float kRowWidth = 1020;
    constexpr float kGap = 20;
    constexpr float kFontSize = 48;
    const float pitch = kRowWidth / static_cast<float>(actions.size());
    // Three actions give a pitch of 340: buttons 320 wide, centred at -340, 0 and 340.
    Vec2 at{(pitch - kRowWidth) / 2, kBannerHeight + (kTouchSize + kGap) * (static_cast<float>(row) + 0.5f)};
    for (const TestAction& action : actions) {
        const ChunkyButton added =
            AddButton(screen, action.name, At(kBottom, at, {pitch - kGap, kTouchSize}), color, action.name);
        added.label.fontSize = kFontSize;
        added.button.Bind(added.button.onClick, action.call);
        at.x += pitch;
    }
}

void AddTestField(Object& scene, float width) {
    constexpr float kPitch = 40;     // degrees, as in a level
    constexpr float kDistance = 60;  // metres
    constexpr float kPictureShape = 16.0f / 9;
    BuildTerrain(scene, {}, {}, {{kZero, width * 0.75f}});

    // Backs away from the origin along the line of sight, to about 39 metres up and 46 behind,
    // which keeps the origin in the middle of the picture.
    Object& eye = scene.AddChild("Main Camera", Euler(kPitch, 0, 0) * kForward * -kDistance);
    eye.SetLocalEulerAngles({kPitch, 0, 0});
    eye.Add<Camera>().fieldOfView = 2 * Degrees(std::atan(width * kPictureShape / 2 / kDistance));
}

Object& Stand(Object& parent, std::string_view templateName, Vec2 at) {
    return Instantiate(Templates::Get(templateName), {at.x, 0, at.y}, Euler(0, 180, 0), &parent);
}

}  // namespace Content
