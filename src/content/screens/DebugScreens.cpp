/*
 * Builds three text-field panels for debugging, each on a canvas of its own above the level's. A
 * submitted text goes to the panel component's OnEnter. The level panel's canvas also receives the
 * power-up buttons, which call the power-up manager directly.
 */
#include "content/screens/DebugScreens.h"

#include <iterator>

#include "content/screens/Widgets.h"
#include "core/debug/DebugPanels.h"
#include "core/managers/PowerupsManager.h"
#include "engine/ui/Canvas.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using namespace Utilities::Debug;

namespace {

// The panel type decides what an entered text does, while the layout is the same for all. Returns
// the canvas so that more can be added to it.
template <class Panel>
Object& AddDebugPanel(Object& sceneRoot, const std::string& name, std::string prompt, float y) {
    constexpr int kAboveTheLevelsCanvas = 10;
    Object& canvas = AddCanvas(sceneRoot, name + "Panel", kAboveTheLevelsCanvas);
    // Only the Canvas component is disabled. The object stays active, so the panel on it is there
    // from the start.
    canvas.Get<Canvas>()->SetEnabled(false);
    TextField& field = AddTextField(canvas, name, At(kMidLeft, {180, y}, {320, kTouchSize}), std::move(prompt));
    canvas.Add<Panel>().Bind(field.onSubmit, &DebugPanel::OnEnter);
    return canvas;
}

// Grants a power-up as if its air-drop box had been shot down, in two rows below the level field.
void AddPowerupButtons(Object& canvas, float belowY) {
    using Managers::PowerupsManager;
    struct Grant {
        const char* name;
        void (PowerupsManager::*use)();
    };
    constexpr Grant kGrants[] = {{"Mines", &PowerupsManager::LandMine},
                                 {"Missiles", &PowerupsManager::MissileDrop},
                                 {"Ammo", &PowerupsManager::SpecialAmmo},
                                 {"Dual", &PowerupsManager::DualWeapon}};
    constexpr Vec2 kSize{150, kTouchSize};
    constexpr float kGap = 20;
    for (int index = 0; index < std::ssize(kGrants); ++index) {
        const Grant grant = kGrants[index];
        const int column = index % 2;
        const int row = 1 + index / 2;
        // Index 3, "Dual", gets column 1 and row 2: x is 100 + 170 = 270, and y lies two button
        // heights and two gaps below the field. Rows count from 1 to leave the field's own row
        // free.
        const Vec2 at{100 + static_cast<float>(column) * (kSize.x + kGap),
                      belowY - static_cast<float>(row) * (kSize.y + kGap)};
        Button& button =
            AddButton(canvas, std::string("Debug") + grant.name, At(kMidLeft, at, kSize), kPurple, grant.name).button;
        // The manager is looked up at each press, not while the screens are being built. The
        // method pointer is copied because `grant` ends with this pass of the loop.
        button.Bind(button.onClick, [use = grant.use] { (PowerupsManager::Instance()->*use)(); });
    }
}

}  // namespace

void AddDebugPanels(Object& sceneRoot) {
    AddDebugPanel<DebugAddCoins>(sceneRoot, "DebugGold", "Add gold", 300);
    AddDebugPanel<DebugChangeVariant>(sceneRoot, "DebugVariant", "Variant 0-3", 150);
    constexpr float kLevelFieldY = 530;
    AddPowerupButtons(AddDebugPanel<LevelSelector>(sceneRoot, "DebugLevel", "Go to level", kLevelFieldY), kLevelFieldY);
}

}  // namespace Content
