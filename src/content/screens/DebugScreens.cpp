#include "content/screens/DebugScreens.h"

#include "content/screens/Widgets.h"
#include "core/debug/DebugPanels.h"
#include "engine/ui/Canvas.h"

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

}  // namespace

void AddDebugPanels(Object& sceneRoot) {
    AddDebugPanel<DebugAddCoins>(sceneRoot, "DebugGold", "Add gold", 300);
    AddDebugPanel<DebugChangeVariant>(sceneRoot, "DebugVariant", "Variant 0-3", 150);
    AddDebugPanel<LevelSelector>(sceneRoot, "DebugLevel", "Go to level", 530);
}

}  // namespace Content
