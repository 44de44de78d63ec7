/*
 * Gives UI tests a world with an event system and one canvas, plus a helper that places boxes in
 * it by plain coordinates.
 */
#pragma once

#include <string>

#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Testing {

// An empty screen canvas that takes touches.
class CanvasTest : public EngineTest {
protected:
    static Engine::Object& MakeCanvas() {
        return Engine::Assemble("Canvas", [](Engine::Object& root) {
            // The result is dropped: the call is made for its effect on the root, before the
            // canvas is added.
            RectOf(root);
            root.Add<Engine::Canvas>();
        });
    }

    // `area` counts from the parent's bottom left.
    static Engine::Object& Box(Engine::Object& parent, Engine::Rect area, std::string name = "Box") {
        Engine::Object& box = parent.AddChild(std::move(name));
        // With both anchors in one corner the offsets are plain coordinates, so the box keeps its
        // size whatever the parent's is.
        RectOf(box).SetAnchors({0, 0}, {0, 0});
        RectOf(box).SetOffsets(area.min, area.max);
        return box;
    }

    Engine::EventSystem& eventSystem = Engine::World::CreateObject("EventSystem").Add<Engine::EventSystem>();
    Engine::Object& canvas = MakeCanvas();
};

}  // namespace Testing
