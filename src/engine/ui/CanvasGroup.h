#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Applies to all that is on and below its object, together with the groups above it.
class CanvasGroup : public Component {
public:
    float alpha = 1;             // has no bearing on touches
    bool interactable = true;    // controls answer
    bool blocksRaycasts = true;  // touches land here at all, rather than on whatever is behind

    void SetTakesInput(bool takesInput) { interactable = blocksRaycasts = takesInput; }
};

}  // namespace Engine
