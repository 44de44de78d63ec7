#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// A rectangle, turned and scaled with its object, that all agents go round for as long as it is enabled.
class NavObstacle : public Component {
public:
    Vec2 size{1.0f, 1.0f};  // along the object's x and z

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
