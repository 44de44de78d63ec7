#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

enum class CanvasSpace {
    Screen,  // covers the screen and takes touches
    World,   // stands in the world at its object's scale, is drawn over it, and takes no touches
};

// Shows the images and labels on and below its object, in hierarchy order, for as long as it is enabled. A canvas
// inside another only switches its part on and off. A screen canvas gives its RectTransform the size of the screen.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Screen;
    int sortingOrder = 0;      // of screen canvases: the highest is on top, and the newest among equals
    bool facesCamera = false;  // of world canvases: drawn flat to the view, however its object is turned

    // The live, outermost canvases of that space, the lowest sorting order first.
    static std::vector<Canvas*> Outermost(CanvasSpace space);

private:
    friend class Runtime;

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void FitAllToScreen();
    void FitToScreen();

    bool _outermost = false;
};

}  // namespace Engine
