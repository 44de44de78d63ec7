#include "content/screens/LevelScreens.h"

#include "content/screens/Widgets.h"
#include "engine/ui/EventSystem.h"

namespace Content {
using namespace Engine;
using namespace Widgets;

void BuildLevelScreens(Object& sceneRoot) {
    sceneRoot.AddChild("EventSystem").Add<EventSystem>();
    AddCanvas(sceneRoot, "Canvas");
}

}  // namespace Content
