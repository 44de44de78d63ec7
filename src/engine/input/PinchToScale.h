#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Engine {

// Scales its object as the player pinches.
class PinchToScale : public Component {
private:
    void OnUpdate() override {
        if (const float ratio = Input::PinchRatio(); ratio != 1) Owner().SetLocalScale(Owner().LocalScale() * ratio);
    }
};

}  // namespace Engine
